"""`cmake --install` puts exactly the game's files into the prefix: the program, and on Linux its
desktop entry, icon and manual page; no test, benchmark, library or header. The installed program
is executable and carries no run path into the build tree."""

import os

from install_tree import check, installed_files, main, program_name, run_tool, setting, under


def expected_files(prefix):
    files = [under(prefix, "BINDIR", program_name())]
    if setting("TAVORIN_BACKEND") == "sdl":
        files += [
            under(prefix, "DATADIR", "applications", "tavorin.desktop"),
            under(prefix, "DATADIR", "icons", "hicolor", "scalable", "apps", "tavorin.svg"),
            under(prefix, "MANDIR", "man6", "tavorin.6"),
        ]
    return sorted(os.path.relpath(f, prefix) for f in files)


def test(prefix):
    expected = expected_files(prefix)
    found = installed_files(prefix)
    check(found == expected,
          f"installed {found}; expected exactly {expected}; "
          f"extra: {sorted(set(found) - set(expected))}, "
          f"missing: {sorted(set(expected) - set(found))}")

    program = under(prefix, "BINDIR", program_name())
    check(os.access(program, os.X_OK), f"{program} is not executable")
    if setting("TAVORIN_BACKEND") == "sdl":
        status, out, err = run_tool(["readelf", "--dynamic", program], "the program's run path")
        check(status == 0, f"readelf failed on {program}: {err}")
        paths = [line.strip() for line in out.splitlines() if "RPATH" in line or "RUNPATH" in line]
        check(not paths, f"the installed program carries a run path: {paths}")


if __name__ == "__main__":
    main(test)
