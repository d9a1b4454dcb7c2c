"""Watching the screen while the program answers a press, and reading what it shows.

The computer's stone and a winning line blink far faster than a test can poll, so a press is
sent in the background while the test reads the pixels it cares about in a tight loop and keeps
every change of colour it saw.
"""

import subprocess
import time

from desk import BLACK, GREEN, SQUARES, WHITE, Failure, centre, check, poll

from games import WHITE_WINS, square

# How long the watched pixels must stay unchanged before the answer counts as finished.
QUIET = 0.5
ANSWER_TIMEOUT = 20.0

COLOUR_OF = {"B": BLACK, "W": WHITE, ".": GREEN}
NAME_OF = {BLACK: "black", WHITE: "white", GREEN: "green"}


def press_and_watch(desk, win, presses, watched, timeout=ANSWER_TIMEOUT, during=None,
                    changing=()):
    """Sends the presses [(x, y), ...] as one burst and reads the client pixels `watched` until
    they have all been quiet for QUIET seconds; returns {pixel: [colours in the order seen]}.
    `during`, if given, is called once as soon as the first watched pixel changes. The quiet
    counts only once every pixel in `changing` (some of `watched`) has changed: on a loaded
    machine the answer to a later press of a burst can come more than QUIET after the first."""
    command = ["xdotool"]
    for x, y in presses:
        command += ["mousemove", "--window", str(win.id), str(x), str(y), "click", "1"]
    return run_and_watch(desk, win, command, watched, timeout, during, changing)


def run_and_watch(desk, win, command, watched, timeout=ANSWER_TIMEOUT, during=None,
                  changing=()):
    """Runs the input command (xdotool and its steps) in the background and watches the client
    pixels as press_and_watch does."""
    seen = {p: [] for p in watched}
    cx, cy, _, _ = desk.client_geometry(win)
    sender = subprocess.Popen(command)
    try:
        deadline = time.monotonic() + timeout
        last_change = time.monotonic()
        while True:
            now = time.monotonic()
            for p in watched:
                rgb = desk.capture(cx + p[0], cy + p[1], 1, 1).rgb(0, 0)
                if not seen[p] or seen[p][-1] != rgb:
                    if seen[p] and during is not None:
                        during()
                        during = None
                    seen[p].append(rgb)
                    last_change = now
            changed = all(len(seen[p]) > 1 for p in changing)
            if sender.poll() is not None and changed and now - last_change >= QUIET:
                break
            if now >= deadline:
                still = [p for p in changing if len(seen[p]) <= 1]
                if still:
                    raise Failure(f"the client pixels {still} did not change within "
                                  f"{timeout:.0f} s of the presses; the stones on the window: "
                                  f"{stones_shown(desk.capture_client(win))}")
                raise Failure(f"the screen did not settle within {timeout:.0f} s of the press")
            desk.check_running("while it answered a press")
    finally:
        if sender.poll() is None:
            sender.kill()
        sender.wait()
    check(sender.returncode == 0, f"{command[0]} failed with status {sender.returncode}")
    return seen


def blinked(colours, stone):
    """True when the colours show the stone, then green, then the stone again."""
    text = "".join("s" if c == stone else "g" if c == GREEN else "x" for c in colours)
    return "sgs" in text.replace("x", "")


def describe(colours):
    return " -> ".join(NAME_OF.get(c, str(c)) for c in colours)


def stones_shown(shot):
    """The squares whose centre shows a stone, as text: 'B27 W44'."""
    names = {BLACK: "B", WHITE: "W"}
    return " ".join(f"{names[shot.rgb(*centre((col, row)))]}{10 * col + row}"
                    for col, row in SQUARES if shot.rgb(*centre((col, row))) in names) or "none"


def board_faults(shot, expected):
    """The squares whose centre differs from `expected` {index: 'B' | 'W' | '.'}, as text."""
    faults = []
    for col, row in SQUARES:
        index = 10 * col + row
        want = COLOUR_OF[expected.get(index, ".")]
        got = shot.rgb(*centre((col, row)))
        if got != want:
            faults.append(f"square {index} shows {NAME_OF.get(got, got)}, "
                          f"not {NAME_OF[want]}")
    return faults


def play_move(desk, board, move, stones, what):
    """Plays the (black, white) move: the answer must blink and stay; `stones` gains the two."""
    black, white = move
    seen = press_and_watch(desk, board, [square_pixel(black)], [square_pixel(white)])
    colours = seen[square_pixel(white)]
    check(colours[-1] == WHITE and blinked(colours, WHITE),
          f"{what}: the answer to {black} on {white}: {describe(colours)}")
    stones.update({black: "B", white: "W"})


def play_to_the_end(desk, board, what):
    """Plays the game that white wins, from the start, until the game-over window shows."""
    for black, white in WHITE_WINS:
        press_and_watch(desk, board, [square_pixel(black)], [square_pixel(white or black)])
    poll(lambda: any(desk.is_viewable(w) for w in desk.find_windows("GameOver")), 10,
         f"{what}: the game-over window")


def play_opening(desk, board, moves):
    """Plays (black, white) pairs, each press answered on screen, and returns the stones."""
    desk.wait_pixel(board, *square_pixel(11), GREEN)
    stones = {}
    for black, white in moves:
        press_and_watch(desk, board, [square_pixel(black)], [square_pixel(white)])
        stones.update({black: "B", white: "W"})
    wait_board(desk, board, stones)
    return stones


def wait_board(desk, board, expected, timeout=10):
    """Waits until every square of the board window shows what `expected` holds."""
    last = {}

    def matches():
        last["faults"] = board_faults(desk.capture_client(board), expected)
        return not last["faults"]

    try:
        poll(matches, timeout, "the board to show the expected stones")
    except Failure:
        raise Failure("the board is wrong: " + "; ".join(last["faults"][:8])) from None


def dark_rows(shot, left, top, right, bottom):
    """The bands of pixel rows (first, last) in the box that hold dark (text) pixels."""
    rows = []
    for y in range(top, bottom):
        if any(max(shot.rgb(x, y)) < 100 for x in range(left, right)):
            rows.append(y)
    bands = []
    for y in rows:
        if bands and y == bands[-1][1] + 1:
            bands[-1][1] = y
        else:
            bands.append([y, y])
    return [tuple(b) for b in bands]


def square_pixel(index):
    return centre(square(index))
