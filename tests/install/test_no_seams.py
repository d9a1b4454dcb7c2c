"""The installed program holds no test seam: the check of tests/seams/ run on the very file that
`cmake --install` put into the prefix, with the toolchain's nm (TAVORIN_NM)."""

import os
import subprocess

from install_tree import check, main, program_name, setting, under

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "seams",
                     "check_no_seams.sh")


def test(prefix):
    program = under(prefix, "BINDIR", program_name())
    result = subprocess.run([CHECK, setting("TAVORIN_NM"), program], stdin=subprocess.DEVNULL,
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    check(result.returncode == 0, result.stdout.strip())


if __name__ == "__main__":
    main(test)
