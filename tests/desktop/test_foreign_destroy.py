"""Another client destroys one of the program's windows (xdotool windowclose: XDestroyWindow).

- The board window: the program ends as its close box ends it, with status 0 and not a word,
  whether it was at rest or answering a press.
- The hidden game-over window, at rest or while the computer answers: the game plays on, and at
  its end the game-over window is made anew, in its place and size, with its title and the
  result; the board's close box then ends the program with status 0.
- The game-over window while it shows the result: it goes as its close box takes it away, and
  the board's close box still ends the program with status 0.
"""

import subprocess
import tempfile

from desk import GREEN, Desk, Skipped, check, check_cases, describe_status, main, poll

import games
from test_whole_games import check_result, shown_game_over
from watch import press_and_watch, square_pixel

FIRST = games.BLACK_WINS[0]


def windowclose(win):
    subprocess.run(["xdotool", "windowclose", str(win.id)], check=True)


class Run:
    """The program with its stderr kept, on a board ready for the first move."""

    def __init__(self, binary):
        self.err = tempfile.TemporaryFile(mode="w+")
        self.desk = Desk(binary, stderr=self.err)

    def __enter__(self):
        self.desk.__enter__()
        self.board = self.desk.wait_window("Tavorin", viewable=True)
        self.desk.wait_pixel(self.board, *square_pixel(11), GREEN)
        return self

    def __exit__(self, *exc):
        self.desk.__exit__(*exc)
        self.err.close()
        return False

    def said(self):
        self.err.seek(0)
        return [line for line in self.err.read().splitlines() if line.strip()]

    def hidden_game_over(self):
        found = [w for w in self.desk.find_windows("GameOver") if not self.desk.is_viewable(w)]
        if not found:
            raise Skipped("the program keeps no hidden game-over window to destroy")
        return found[0]

    def check_ends_quietly(self):
        status = self.desk.wait_exit()
        check(status == 0, f"the program ended with {describe_status(status)}, not 0")
        check(not self.said(), f"the program said {self.said()}")

    def finish_game(self, what):
        """Plays the black-wins game from its second move to the end; returns the game-over
        window that shows the result."""
        for black, white in games.BLACK_WINS[1:]:
            press_and_watch(self.desk, self.board, [square_pixel(black)],
                            [square_pixel(white or black)])
        window = poll(lambda: shown_game_over(self.desk), 10, f"{what}: the game-over window")
        check_result(self.desk, window, what, 1)
        return window


def board_at_rest(binary):
    with Run(binary) as run:
        windowclose(run.board)
        run.check_ends_quietly()


def board_while_answering(binary):
    with Run(binary) as run:
        black, white = FIRST
        run.desk.click(run.board, *square_pixel(black))
        poll(lambda: run.desk.capture_client(run.board).rgb(*square_pixel(white)) != GREEN, 20,
             f"the answer to {black} to begin")
        windowclose(run.board)
        run.check_ends_quietly()


AT_REST, ANSWERING, SHOWN = "at rest", "while the computer answers", "while it shows the result"


def game_over(binary, when):
    what = f"the game-over window destroyed {when}"
    with Run(binary) as run:
        during = None
        if when == AT_REST:
            windowclose(run.hidden_game_over())
        elif when == ANSWERING:
            hidden = run.hidden_game_over()
            during = lambda: windowclose(hidden)  # noqa: E731
        black, white = FIRST
        press_and_watch(run.desk, run.board, [square_pixel(black)], [square_pixel(white)],
                        during=during)
        run.desk.check_running(f"after the first move, {what}")
        window = run.finish_game(what)
        if when == SHOWN:
            windowclose(window)
            poll(lambda: shown_game_over(run.desk) is None, 10, f"{what}: the window to go")
            run.desk.check_running(f"after {what}")
        run.desk.close_ends_program(run.board)
        check(not run.said(), f"{what}: the program said {run.said()}")


CASES = [("the board at rest", board_at_rest),
         ("the board while the computer answers", board_while_answering)]
CASES += [(f"the game-over window {when}", lambda binary, when=when: game_over(binary, when))
          for when in (AT_REST, ANSWERING, SHOWN)]


def test(binary):
    check_cases(CASES, binary)


if __name__ == "__main__":
    main(test)
