"""Resizing the board window, to the whole screen and to the smallest size allowed: nothing
crashes, presses in the area beside and below the board grid place nothing, the board grid keeps
its picture, and a press on the board still plays."""

from desk import Desk, Failure, check, main, poll, save_failure_picture

import games
from sizes import GRID, grid_pixels, resize, wait_size
from watch import play_move, play_opening, press_and_watch, square_pixel, wait_board

OPENING = games.BLACK_WINS[:2]
NEXT = games.BLACK_WINS[2]


def test(binary):
    with Desk(binary) as desk:
        board = desk.wait_window("Tavorin", viewable=True)
        stones = play_opening(desk, board, OPENING)
        reference = grid_pixels(desk, board)

        screen = desk.d.screen()
        resize(desk, board, screen.width_in_pixels, screen.height_in_pixels)
        width, height = wait_size(desk, board, lambda w, h: w > GRID[0] + 100 and h > GRID[1] + 100,
                                  "the board window enlarged")
        print(f"enlarged to {width} x {height}")
        desk.check_running("after the window was enlarged")
        try:
            poll(lambda: grid_pixels(desk, board) == reference, 10, "the board grid unchanged")
        except Failure:
            save_failure_picture(desk, board, "resize-large")
            raise

        # Presses beside, below, and beside and below the grid: nothing is placed or answered.
        outside = [(GRID[0] + 40, 200), (200, GRID[1] + 40), (GRID[0] + 40, GRID[1] + 40),
                   (GRID[0], GRID[1] - 1), (0, GRID[1])]
        for x, y in outside:
            press_and_watch(desk, board, [(x, y)], [square_pixel(s) for s in (11, 88, 54)])
            check(grid_pixels(desk, board) == reference,
                  f"a press at ({x}, {y}) outside the board grid changed the board")
            desk.check_running(f"after a press at ({x}, {y})")

        # Shrunk to the smallest size the window manager (or the server) allows.
        resize(desk, board, 1, 1)
        small = wait_size(desk, board, lambda w, h: w < GRID[0] and h < GRID[1],
                          "the board window shrunk")
        print(f"shrunk to {small[0]} x {small[1]}")
        desk.check_running("after the window was shrunk")

        resize(desk, board, *GRID)
        wait_size(desk, board, lambda w, h: (w, h) == GRID, "the board window at its first size")
        try:
            poll(lambda: grid_pixels(desk, board) == reference, 10, "the board grid restored")
        except Failure:
            save_failure_picture(desk, board, "resize-back")
            raise

        play_move(desk, board, NEXT, stones, "after the resizing")
        wait_board(desk, board, stones)
        desk.close_ends_program(board)


if __name__ == "__main__":
    main(test)
