"""The program as `cmake --install` puts it into a fresh prefix plays: it opens its board, takes
a stone and answers it, and its close box ends it with status 0. It runs from the prefix alone,
not from the build tree."""

import os
import sys
import tempfile

from desk import Desk, Failure, check, main

import games
from watch import play_opening

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "install"))
import install_tree  # noqa: E402  (lives beside the other install tests)


def test(binary):
    with tempfile.TemporaryDirectory(prefix="tavorin-prefix-") as prefix:
        try:
            program = install_tree.install_into(prefix)
        except install_tree.Failure as failure:
            raise Failure(f"the install failed: {failure}") from None
        check(os.path.isfile(program), f"no installed program at {program}")
        check(os.path.realpath(program) != os.path.realpath(binary),
              f"the installed program is the built one: {program}")
        with Desk(program) as desk:
            board = desk.wait_window("Tavorin", viewable=True)
            play_opening(desk, board, games.BLACK_WINS[:1])
            desk.close_ends_program(board)


if __name__ == "__main__":
    main(test)
