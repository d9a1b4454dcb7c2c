"""Sizes far beyond the screen: with no window manager another client can make the board window
as large as X allows. The board still shows at the top left after every size, moves keep
showing, and the pixels the program keeps cost no more than a screen's worth: the area beyond
the board is inert."""

from desk import Desk, Failure, check, main, poll, save_failure_picture

import games
from sizes import (GRID, check_grid_on_screen, grid_pixels, memory_kib, play_on_grid, resize,
                   wait_size)
from watch import play_opening

OPENING = games.BLACK_WINS[:2]
LATER = games.BLACK_WINS[2:6]

# Resident memory may grow by this much over its size at the start, whatever the window's
# size: a screen's worth of pixels is 5 MiB here, and one 16384 x 16384 buffer is 1 GiB.
GROWTH_KIB = 64 * 1024

# (width, height) in the order given: from the smallest size straight to far beyond the
# largest side the platform asks the desktop to allow (16384), then that side itself, then
# the largest X allows, for which SDL cannot make a window surface at all, and one long side.
SIZES = [(1, 1), (20000, 20000), (16384, 16384), (1, 1), (32767, 32767), (30000, 600),
         (600, 30000)]


def wait_grid(desk, board, reference, what):
    try:
        poll(lambda: grid_pixels(desk, board) == reference, 10, what)
    except Failure:
        save_failure_picture(desk, board, "huge-sizes")
        raise


def test(binary):
    with Desk(binary) as desk:
        board = desk.wait_window("Tavorin", viewable=True)
        stones = play_opening(desk, board, OPENING)
        reference = grid_pixels(desk, board)
        origin = desk.client_geometry(board)[:2]
        pid = desk.proc.pid
        start_kib = memory_kib(pid, "VmRSS")
        print(f"at the start: VmRSS {start_kib} KiB")

        moves = iter(LATER)
        for width, height in SIZES:
            size = desk.client_geometry(board)[2:]
            resize(desk, board, width, height)
            if (width, height) != size:
                before = size
                size = wait_size(desk, board, lambda w, h: (w, h) != before,
                                 f"the board window resized to {width} x {height}")
            what = f"after {width} x {height} (the client area {size[0]} x {size[1]})"
            desk.check_running(what)
            if size[0] < GRID[0] or size[1] < GRID[1]:
                continue  # the grid is cut off; what matters is the next size
            if not check_grid_on_screen(desk, board, what):
                continue
            wait_grid(desk, board, reference, f"the board grid {what}")
            peak = memory_kib(pid, "VmHWM")
            print(f"{what}: VmHWM {peak} KiB, VmRSS {memory_kib(pid, 'VmRSS')} KiB")
            check(peak - start_kib < GROWTH_KIB,
                  f"{what} the peak resident memory is {peak} KiB, {peak - start_kib} KiB more "
                  f"than at the start")
            move = next(moves, None)
            if move is None:
                continue
            play_on_grid(desk, board, move, stones, what)
            reference = grid_pixels(desk, board)

        resize(desk, board, *GRID)
        poll(lambda: tuple(desk.client_geometry(board)[2:]) == GRID, 10,
             "the board window back at its first size")
        check(check_grid_on_screen(desk, board, "at its first size", origin),
              "the board window at its first size stays off the screen")
        wait_grid(desk, board, reference, "the board grid back at its first size")
        desk.close_ends_program(board)


if __name__ == "__main__":
    main(test)
