"""Sizes far beyond the screen: with no window manager another client can make the board window
as large as X allows. The board still shows at the top left after every size, moves keep
showing, and the pixels the program keeps cost no more than a screen's worth: the area beyond
the board is inert."""

from desk import Desk, WHITE, Failure, check, main, poll, save_failure_picture

import games
from watch import blinked, board_faults, describe, play_opening, press_and_watch, square_pixel

GRID = (551, 457)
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


def memory_kib(pid, field):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    raise Failure(f"/proc/{pid}/status has no {field}")


def grid_on_screen(desk, board):
    x, y, _, _ = desk.client_geometry(board)
    screen = desk.d.screen()
    return (0 <= x and 0 <= y and x + GRID[0] <= screen.width_in_pixels and
            y + GRID[1] <= screen.height_in_pixels)


def grid_shot(desk, board):
    """The board grid as the screen shows it: the window itself may reach far beyond the
    screen."""
    x, y, _, _ = desk.client_geometry(board)
    check(grid_on_screen(desk, board),
          f"the board grid is off the screen: the client area is at ({x}, {y})")
    return desk.capture(x, y, *GRID)


def grid_pixels(desk, board):
    return bytes(grid_shot(desk, board)._data)


def resize(desk, board, width, height):
    board.configure(width=width, height=height)
    desk.d.sync()


def wait_resized(desk, board, before, what):
    """Waits until the client size differs from `before` (a window manager may cap it)."""
    last = {}

    def changed():
        last["size"] = desk.client_geometry(board)[2:]
        return last["size"] != before

    try:
        poll(changed, 10, what)
    except Failure:
        raise Failure(f"{what}: the client area stays {last['size']}") from None
    return last["size"]


def wait_grid(desk, board, reference, what):
    try:
        poll(lambda: grid_pixels(desk, board) == reference, 10, what)
    except Failure:
        save_failure_picture(desk, board, "huge-sizes")
        raise


def bring_grid_on_screen(desk, board, origin):
    """A window manager may move a window that grows past the screen: asks for it back, and
    says whether the grid is on the screen. With no window manager it must stay there."""
    if grid_on_screen(desk, board):
        return True
    check(desk.window_manager_running(),
          f"the board grid left the screen: the client area is at "
          f"{desk.client_geometry(board)[:2]}")
    board.configure(x=origin[0], y=origin[1])
    desk.d.sync()
    try:
        poll(lambda: grid_on_screen(desk, board), 5, "the board grid back on the screen")
    except Failure:
        return False
    return True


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
                size = wait_resized(desk, board, size, f"the board window resized to "
                                    f"{width} x {height}")
            what = f"after {width} x {height} (the client area {size[0]} x {size[1]})"
            desk.check_running(what)
            if size[0] < GRID[0] or size[1] < GRID[1]:
                continue  # the grid is cut off; what matters is the next size
            if not bring_grid_on_screen(desk, board, origin):
                print(f"{what}: the window manager keeps the board grid off the screen")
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
            black, white = move
            seen = press_and_watch(desk, board, [square_pixel(black)], [square_pixel(white)])
            colours = seen[square_pixel(white)]
            check(colours[-1] == WHITE and blinked(colours, WHITE),
                  f"{what}, the answer to {black} on {white}: {describe(colours)}")
            stones.update({black: "B", white: "W"})
            faults = board_faults(grid_shot(desk, board), stones)
            check(not faults, f"{what}, the board is wrong: " + "; ".join(faults[:8]))
            reference = grid_pixels(desk, board)

        resize(desk, board, *GRID)
        poll(lambda: tuple(desk.client_geometry(board)[2:]) == GRID, 10,
             "the board window back at its first size")
        check(bring_grid_on_screen(desk, board, origin),
              "the board window at its first size stays off the screen")
        wait_grid(desk, board, reference, "the board grid back at its first size")
        desk.close_ends_program(board)


if __name__ == "__main__":
    main(test)
