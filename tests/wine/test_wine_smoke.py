"""The Windows build under Wine, end to end: the board window in its place with the exact empty
board, a press that gets the computer's answer, a whole game to its end with the game-over window,
the game-over close box hiding it and the board close box ending the program with status 0.

Run as `python3 test_wine_smoke.py <tavorin.exe> <log file>` with DISPLAY (an X server without a
window manager, so that Wine draws the frames) and WINEPREFIX set; scripts/windows-test.sh does
both. The program's output goes to the log file: Wine's helper processes would otherwise hold on
to the caller's pipes.
"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "desktop"))

from desk import BLACK, BLUE, GREEN, Desk, Failure, check, poll  # noqa: E402

WHITE = (255, 255, 255)
LABEL_GREY = (192, 192, 192)

BOARD = (200, 100, 551, 457)    # client area on the screen: x, y, width, height
GAME_OVER = (322, 282, 308, 80)

# Pixel columns and rows of the board lines (outline included): scaled 100..900 mapped onto the
# grid, the nearest pixel with halves to even.
LINES_X = {0, 69, 138, 206, 275, 344, 412, 481, 550}
LINES_Y = {0, 57, 114, 171, 228, 285, 342, 399, 456}
MID_X = {1: 34, 2: 103, 3: 172, 4: 241, 5: 309, 6: 378, 7: 447, 8: 516}
MID_Y = {1: 427, 2: 370, 3: 313, 4: 256, 5: 199, 6: 142, 7: 85, 8: 28}
SQUARES = [(c, r) for c in range(1, 9) for r in range(1, 9)]

# The squares the person tries in turn during the whole game, centre first.
ORDER = sorted(SQUARES, key=lambda s: (abs(s[0] - 4.5) + abs(s[1] - 4.5), s))


class WineDesk(Desk):
    """Desk for a Windows program run by wine, with its output in a file."""

    def __init__(self, exe, log_path):
        super().__init__("/usr/bin/env")  # the launcher is checked; the program is run by wine
        self.exe = exe
        self.log_path = log_path
        self.log = None

    def __enter__(self):
        self.log = open(self.log_path, "wb")
        self.proc = subprocess.Popen(["wine", self.exe], stdin=subprocess.DEVNULL,
                                     stdout=self.log, stderr=subprocess.STDOUT)
        return self

    def __exit__(self, kind, value, trace):
        if kind is not None:
            self.save_screen(self.log_path + ".ppm")
        result = super().__exit__(kind, value, trace)
        self.log.close()
        return result

    def save_screen(self, path):
        """Keeps the whole screen as it is at a failure; a help only."""
        try:
            geometry = self.root.get_geometry()
            self.capture(0, 0, geometry.width, geometry.height).save_ppm(path)
            print(f"the screen at the failure: {path}", file=sys.stderr)
            stacking = [f"{self.window_name(w)}{'' if self.is_viewable(w) else ' (hidden)'}"
                        for w in self.root.query_tree().children if self.window_name(w)]
            print(f"top-level windows from the bottom up: {stacking}", file=sys.stderr)
        except Exception as error:  # noqa: BLE001
            print(f"the screen at the failure was not saved: {error}", file=sys.stderr)

    def find_windows(self, name):
        # The X server is this test's own; the process id wine gives its windows is not
        # always the launcher's.
        return [w for w in self._walk(self.root) if self.window_name(w) == name]

    def cpu_seconds(self):
        """The CPU time the program has used (wine runs it in the process it was started as)."""
        with open(f"/proc/{self.proc.pid}/stat") as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def capture_rect(self, rect):
        return self.capture(*rect)

    def press(self, x, y, button=1):
        """A real press at the board's client pixel (x, y)."""
        subprocess.run(["xdotool", "mousemove", str(BOARD[0] + x), str(BOARD[1] + y),
                        "click", str(button)], check=True)


def expected_board(x, y):
    return BLUE if x in LINES_X or y in LINES_Y else GREEN


def board_faults(shot):
    faults = []
    for y in range(BOARD[3]):
        for x in range(BOARD[2]):
            got = shot.rgb(x, y)
            want = expected_board(x, y)
            if got != want:
                faults.append(f"({x}, {y}) is {got}, not {want}")
                if len(faults) >= 10:
                    return faults
    return faults


def contains(outer, inner):
    ox, oy, ow, oh = outer
    ix, iy, iw, ih = inner
    return ox <= ix and oy <= iy and ix + iw <= ox + ow and iy + ih <= oy + oh


def stones(desk):
    """The stone colour on each square, as the screen shows it now."""
    shot = desk.capture_rect(BOARD)
    return {s: shot.rgb(MID_X[s[0]], MID_Y[s[1]]) for s in SQUARES}


def settled(desk, moves):
    """Waits until the answer to the press is over, with `moves` black stones and as many white
    ones on the board, or the game-over window showing (it covers part of the board); returns
    the board."""
    last = {}

    def look():
        desk.check_running("while the computer answered")
        over = game_over_shown(desk)
        now = stones(desk)
        blacks = sum(1 for c in now.values() if c == BLACK)
        whites = sum(1 for c in now.values() if c == WHITE)
        cpu = desk.cpu_seconds()
        same = last.get("board") == now and last.get("cpu") == cpu
        last["board"], last["cpu"] = now, cpu
        complete = over or (blacks == moves and whites == moves)
        return now if same and complete else None

    def look_slowly():
        # Between two looks the program used no CPU time: it waits for the next message, so the
        # answer with all its blinking is over.
        time.sleep(0.3)
        return look()

    try:
        return poll(look_slowly, 30, f"the board to settle with {moves} stones of each colour")
    except Failure as failure:
        board = last.get("board", {})
        shown = " ".join(f"{c}{r}:{'B' if v == BLACK else 'W' if v == WHITE else '.'}"
                         for (c, r), v in sorted(board.items()) if v != GREEN)
        raise Failure(f"{failure}; the board shows {shown}") from None


def game_over_shown(desk):
    return any(desk.is_viewable(w) for w in desk.find_windows("GameOver"))


def test(exe, log_path):
    with WineDesk(exe, log_path) as desk:
        board = desk.wait_window("Tavorin", timeout=60, viewable=True)
        outer = desk.client_geometry(board)
        check(contains(outer, BOARD),
              f"the board window {outer} does not hold the client area {BOARD}")

        last = {}

        def drawn():
            last["faults"] = board_faults(desk.capture_rect(BOARD))
            return not last["faults"]

        try:
            poll(drawn, 20, "the empty board")
        except Failure:
            raise Failure("the board picture at the client area is wrong:\n  " +
                          "\n  ".join(last["faults"])) from None
        check(desk.find_windows("GameOver"), "there is no window named \"GameOver\"")
        check(not game_over_shown(desk), "the game-over window is visible before the end")

        # Black on 44 gets the white answer on 45, the square above.
        desk.press(MID_X[4], MID_Y[4])
        now = settled(desk, 1)
        check(now[(4, 4)] == BLACK, "no black stone on square (4, 4)")
        check(now[(4, 5)] == WHITE, "the computer did not answer on square (4, 5)")

        # The rest of the game: the first empty square in ORDER, until the game-over window.
        moves = 1
        while not game_over_shown(desk):
            check(moves < 32, "the board is full and the game has not ended")
            empty = [s for s in ORDER if now[s] == GREEN]
            check(empty, "no empty square left and the game has not ended")
            square = empty[0]
            desk.press(MID_X[square[0]], MID_Y[square[1]])
            moves += 1

            def answered():
                desk.check_running(f"after the press on {square}")
                return game_over_shown(desk) or stones(desk)[square] == BLACK

            poll(answered, 30, f"a black stone on {square}")
            now = settled(desk, moves)
        print(f"the game ended after {moves} moves of black")

        over = poll(lambda: next((w for w in desk.find_windows("GameOver")
                                  if desk.is_viewable(w)), None), 10, "the game-over window")
        check(contains(desk.client_geometry(over), GAME_OVER),
              f"the game-over window {desk.client_geometry(over)} does not hold {GAME_OVER}")

        def label_written():
            shot = desk.capture_rect(GAME_OVER)
            colours = {shot.rgb(x, y) for x in range(8, 300, 2) for y in range(8, 72, 2)}
            return LABEL_GREY in colours and BLACK in colours

        poll(label_written, 10, "black text on the grey label of the game-over window")

        # The game-over close box only hides it; the board is painted again where it was.
        desk.close(over)
        poll(lambda: not game_over_shown(desk), 15, "the game-over window to be hidden")
        before = poll(lambda: (lambda now: now if set(now.values()) <= {BLACK, WHITE, GREEN}
                               else None)(stones(desk)), 15, "the board painted again")
        desk.check_running("after the game-over window was closed")

        # After the end a press on an empty square changes nothing.
        empty = [s for s in ORDER if before[s] == GREEN]
        if empty:
            desk.press(MID_X[empty[0][0]], MID_Y[empty[0][1]])
            time.sleep(1.0)  # room for a wrong stone to show
            check(stones(desk) == before, "a press after the end of the game changed the board")
        check(not game_over_shown(desk), "the game-over window came back")

        desk.close(board)
        status = desk.wait_exit(timeout=30)
        check(status == 0, f"the close box ended the program with status {status}, not 0")


def main():
    if len(sys.argv) != 3:
        print(f"usage: {sys.argv[0]} <tavorin.exe> <log file>", file=sys.stderr)
        sys.exit(2)
    try:
        test(sys.argv[1], sys.argv[2])
    except Failure as failure:
        print(f"test_wine_smoke: FAILED: {failure}", file=sys.stderr)
        sys.exit(1)
    print("test_wine_smoke: passed")


if __name__ == "__main__":
    main()
