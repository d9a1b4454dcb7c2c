"""Resizing the board window, and looking at it when it is larger than the screen: where its
grid is, reading and playing on the grid there, and what the program costs in memory, read from
/proc."""

import time

from desk import Failure, check, poll
from watch import board_faults, play_move

GRID = (551, 457)

# A window manager may move a window some time after it changed size.
SETTLE = 0.3


def resize(desk, board, width, height):
    board.configure(width=width, height=height)
    desk.d.sync()


def wait_size(desk, board, test, what):
    """Waits until test(width, height) holds for the client size, and returns the size."""
    last = {}

    def done():
        last["size"] = desk.client_geometry(board)[2:]
        return test(*last["size"])

    try:
        poll(done, 10, what)
    except Failure:
        raise Failure(f"{what}: the client area stays {last['size']}") from None
    return last["size"]


def settled_geometry(desk, win, timeout=10):
    """The client geometry once two readings SETTLE seconds apart agree."""
    last = {"geometry": desk.client_geometry(win)}

    def same():
        time.sleep(SETTLE)
        now = desk.client_geometry(win)
        before, last["geometry"] = last["geometry"], now
        return now == before

    poll(same, timeout, "the board window to stay where it is")
    return last["geometry"]


def grid_on_screen(desk, board):
    x, y, _, _ = desk.client_geometry(board)
    screen = desk.d.screen()
    return (0 <= x and 0 <= y and x + GRID[0] <= screen.width_in_pixels and
            y + GRID[1] <= screen.height_in_pixels)


def check_grid_on_screen(desk, board, what, origin=None):
    """With no window manager the grid stays where it was. A window manager may move a window
    that grows past the screen: it is asked to put it back at `origin` (x, y), if given, and
    the answer says whether the grid can be seen."""
    settled_geometry(desk, board)
    if grid_on_screen(desk, board):
        return True
    check(desk.window_manager_running(),
          f"{what}: the board grid left the screen: the client area is at "
          f"{desk.client_geometry(board)[:2]}")
    if origin is not None:
        board.configure(x=origin[0], y=origin[1])
        desk.d.sync()
        settled_geometry(desk, board)
        if grid_on_screen(desk, board):
            return True
    print(f"{what}: the window manager moved the board grid off the screen; not looked at")
    return False


def grid_shot(desk, board):
    """The board grid as the screen shows it: the window itself may reach far beyond the
    screen."""
    x, y, _, _ = desk.client_geometry(board)
    check(grid_on_screen(desk, board),
          f"the board grid is off the screen: the client area is at ({x}, {y})")
    return desk.capture(x, y, *GRID)


def grid_pixels(desk, board):
    return bytes(grid_shot(desk, board)._data)


def play_on_grid(desk, board, move, stones, what):
    """Plays the (black, white) move and checks the whole grid, which is all of the window that
    the screen may hold."""
    play_move(desk, board, move, stones, what)
    faults = board_faults(grid_shot(desk, board), stones)
    check(not faults, f"{what}: the board is wrong: " + "; ".join(faults[:8]))


def memory_kib(pid, field):
    """A figure of /proc/PID/status (VmRSS, VmHWM, VmPeak) in KiB."""
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    raise Failure(f"/proc/{pid}/status has no {field}")
