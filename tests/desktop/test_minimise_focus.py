"""Minimising and restoring the board window (with a window manager), and the focus moving to
another window and back: the next press still places a stone and gets its answer."""

import subprocess

from Xlib import X, error as xerror

from desk import Desk, GREEN, check, main, poll

import games
from watch import board_faults, play_move, square_pixel, wait_board

# A window of the test's own, placed well away from the board window.
OTHER = (900, 700, 200, 120)


def other_window(desk):
    screen = desk.d.screen()
    x, y, width, height = OTHER
    win = screen.root.create_window(x, y, width, height, 0, screen.root_depth, X.InputOutput,
                                    X.CopyFromParent, background_pixel=screen.white_pixel,
                                    event_mask=X.FocusChangeMask)
    win.set_wm_name("TavorinTestOther")
    win.set_wm_normal_hints(flags=1 | 4, x=x, y=y, width=width, height=height)  # US position
    win.map()
    desk.d.sync()
    poll(lambda: desk.is_viewable(win), 10, "the other window mapped")
    return win


def focused(desk):
    return desk.d.get_input_focus().focus


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True)


def restored(desk, board, stones):
    """True once the board has the focus and shows its stones; while the window manager is
    still restoring it, reading it may fail."""
    try:
        return focused(desk) == board and not board_faults(desk.capture_client(board), stones)
    except xerror.XError:
        return False


def play(desk, board, move, stones, when):
    play_move(desk, board, move, stones, when)
    wait_board(desk, board, stones)


def test(binary):
    moves = iter(games.BLACK_WINS)
    with Desk(binary) as desk:
        board = desk.wait_window("Tavorin", viewable=True)
        desk.wait_pixel(board, *square_pixel(11), GREEN)
        stones = {}
        play(desk, board, next(moves), stones, "at the start")

        other = other_window(desk)
        xdotool("windowfocus", "--sync", other.id)
        check(focused(desk) == other, "the other window did not get the focus")
        play(desk, board, next(moves), stones, "with the focus on another window")

        xdotool("windowfocus", "--sync", board.id)
        play(desk, board, next(moves), stones, "with the focus back on the board")

        if desk.window_manager_running():
            xdotool("windowminimize", "--sync", board.id)
            poll(lambda: not desk.is_viewable(board), 10, "the board window minimised")
            desk.check_running("while minimised")
            xdotool("windowactivate", "--sync", board.id)
            poll(lambda: desk.is_viewable(board), 10, "the board window restored")
            # The press waits until the window manager has given the board the focus and the
            # board is drawn again: until then the window manager may take the press itself.
            poll(lambda: restored(desk, board, stones), 10,
                 "the restored board with the focus and its stones")
            play(desk, board, next(moves), stones, "after minimising and restoring")
        else:
            print("no window manager: minimising is not tried")
        other.destroy()
        desk.d.sync()
        desk.close_ends_program(board)


if __name__ == "__main__":
    main(test)
