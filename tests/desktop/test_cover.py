"""Covering and uncovering the board in the middle of a game, unmapping and mapping it again,
and a repaint request (also one that arrives while the computer answers) restore every stone."""

from desk import Desk, WHITE, Failure, check, main, poll, save_failure_picture

import games
from cover import ask_repaint, cover_window, spoil
from watch import blinked, describe, play_opening, press_and_watch, square_pixel, wait_board

RED = (255, 0, 0)
OPENING = games.BLACK_WINS[:3]
NEXT = games.BLACK_WINS[3]


def client_pixels(desk, board):
    shot = desk.capture_client(board)
    return shot.width, shot.height, bytes(shot._data)


def wait_restored(desk, board, reference, what):
    try:
        poll(lambda: client_pixels(desk, board) == reference, 10, f"the board restored {what}")
    except Failure:
        save_failure_picture(desk, board, "cover")
        raise


def wait_red(desk, board, x, y, what):
    poll(lambda: desk.capture_client(board).rgb(x, y) == RED, 10, what)


def test(binary):
    with Desk(binary) as desk:
        board = desk.wait_window("Tavorin", viewable=True)
        stones = play_opening(desk, board, OPENING)
        reference = client_pixels(desk, board)

        # Another window over most of the board, then gone again.
        bx, by, bw, bh = desk.client_geometry(board)
        cover = cover_window(desk, bx + 20, by + 20, bw - 40, bh - 40)
        wait_red(desk, board, 100, 100, "the covering window on screen")
        cover.destroy()
        desk.d.sync()
        wait_restored(desk, board, reference, "after a window over it went away")

        # The board window itself unmapped and mapped again.
        board.unmap()
        desk.d.sync()
        poll(lambda: not desk.is_viewable(board), 10, "the board window unmapped")
        board.map()
        desk.d.sync()
        poll(lambda: desk.is_viewable(board), 10, "the board window mapped again")
        wait_restored(desk, board, reference, "after it was unmapped and mapped")
        desk.check_running("after the board window was unmapped and mapped")

        # Spoiled pixels stay until a repaint request, which restores the whole board.
        spoil(desk, board, 0, 0, 551, 457)
        wait_red(desk, board, 300, 300, "the spoiled board")
        ask_repaint(desk, board)
        wait_restored(desk, board, reference, "after a repaint request")

        # A repaint request while the computer answers waits and is then served in full.
        spoil(desk, board, 0, 0, 200, 200)
        black, white = NEXT
        seen = press_and_watch(desk, board, [square_pixel(black)], [square_pixel(white)],
                               during=lambda: ask_repaint(desk, board))
        colours = seen[square_pixel(white)]
        check(colours[-1] == WHITE and blinked(colours, WHITE),
              f"the answer to {black} on {white}: {describe(colours)}")
        stones.update({black: "B", white: "W"})
        wait_board(desk, board, stones)
        shot = desk.capture_client(board)
        check(shot.rgb(10, 10) != RED and shot.rgb(190, 190) != RED,
              "a repaint request made during the answer left spoiled pixels")
        desk.close_ends_program(board)


if __name__ == "__main__":
    main(test)
