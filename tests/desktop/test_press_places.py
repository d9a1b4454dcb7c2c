"""A press reaches the game at the point where it was made, and only when it was made inside the
board's client area.

- A press lands where the press itself says it happened, not where the pointer was last seen:
  with a window manager that grabs the button and replays each press, the motion of the next
  press may arrive first. Shown by a burst of presses with no gap between them, and exactly by a
  click another client sends for square 44 while the pointer rests on 27.
- A press outside the client area places nothing: a click outside while the computer answers a
  press made just before, a second button clicked outside while the first is still held on the
  board, and a click sent by another client for a point outside.
- A press is never lost because its button is taken for still held: another client sends a
  press on 44 with no release, and the person's next click, on 46, places a stone all the same.
"""

import subprocess

from desk import GREEN, SQUARES, Desk, check_cases, main

import games
from watch import press_and_watch, run_and_watch, square_pixel, wait_board

OPENING = games.BLACK_WINS[:7]
EVERY_SQUARE = [square_pixel(10 * col + row) for col, row in SQUARES]
# The first move of every case below but the burst: 44, answered on 45.
MOVE = {44: "B", 45: "W"}


def burst(desk, board):
    """Seven squares of the black-wins opening and then the square of the last answer (white by
    then: it places nothing), all in one burst."""
    presses = [square_pixel(black) for black, _ in OPENING]
    presses.append(square_pixel(OPENING[-1][1]))
    press_and_watch(desk, board, presses, EVERY_SQUARE)
    stones = {}
    for black, white in OPENING:
        stones.update({black: "B", white: "W"})
    return stones


def pointer_on(desk, board, index):
    subprocess.run(["xdotool", "mousemove", "--window", str(board.id), *map(str,
                                                                             square_pixel(index))],
                   check=True)


def sent_click_on_44(desk, board):
    pointer_on(desk, board, 27)
    desk.send_click(board, *square_pixel(44))
    return MOVE


def sent_click_outside(desk, board):
    """A click sent for a point left of the client area, then a real one on 44: once 44 is
    answered, the click before it has been handled too."""
    pointer_on(desk, board, 27)
    desk.send_click(board, -40, square_pixel(27)[1])
    press_and_watch(desk, board, [square_pixel(44)], EVERY_SQUARE)
    return MOVE


def sent_press_then_click(desk, board):
    """A press sent by another client on 44 with no release after it, then a real click on 46
    once 44 is answered on 45; the rules answer 46 on 55."""
    pointer_on(desk, board, 27)
    desk.send_press(board, *square_pixel(44))
    wait_board(desk, board, MOVE)
    press_and_watch(desk, board, [square_pixel(46)], EVERY_SQUARE)
    return {**MOVE, 46: "B", 55: "W"}


def held_then(steps):
    """A press on 44 held 20 ms, as a person's is, then the xdotool steps (root coordinates; the
    board window lies at (200, 100) and is 550 x 457), which come while 44 is answered."""

    def action(desk, board):
        command = ["xdotool", "mousemove", "--window", str(board.id), *map(str, square_pixel(44)),
                   "mousedown", "1", "sleep", "0.02", *steps]
        # Watching every square until the screen is quiet lets a stray press show itself.
        run_and_watch(desk, board, command, EVERY_SQUARE)
        return MOVE

    return action


CASES = [
    ("a burst of eight presses", burst),
    ("a click sent for 44 with the pointer on 27", sent_click_on_44),
    ("a click sent for a point outside, then one on 44", sent_click_outside),
    ("a press sent on 44 with no release, then a click on 46", sent_press_then_click),
    ("a click below and left of the board while 44 is answered",
     held_then(["mouseup", "1", "mousemove", "100", "700", "click", "1"])),
    ("a click left of the board while 44 is answered",
     held_then(["mouseup", "1", "mousemove", "50", "300", "click", "1"])),
    ("a click above the board while 44 is answered",
     held_then(["mouseup", "1", "mousemove", "400", "20", "click", "1"])),
    ("a click right of the board while 44 is answered",
     held_then(["mouseup", "1", "mousemove", "1000", "300", "click", "1"])),
    ("a right click outside while the left button pressed on 44 is held",
     held_then(["mousemove", "100", "700", "click", "3", "mouseup", "1"])),
]


def run_case(binary, action):
    with Desk(binary) as desk:
        try:
            board = desk.wait_window("Tavorin", viewable=True)
            desk.wait_pixel(board, *square_pixel(11), GREEN)
            stones = action(desk, board)
            wait_board(desk, board, stones)
        finally:
            desk.close_window_manager_menu()  # a click outside may have reached the root window
        desk.close_ends_program(board)


def test(binary):
    check_cases([(what, lambda binary, action=action: run_case(binary, action))
                 for what, action in CASES], binary)


if __name__ == "__main__":
    main(test)
