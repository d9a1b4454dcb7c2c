"""A press on the board while the winning five blinks, before the game-over window appears, must
not leave that window below the board. A window manager keeps a new window from coming over the
one the person is using unless the new one says it answers the person's latest input: the
game-over window must say so for the latest press, even one the busy program had not yet read."""

from Xlib import X
from Xlib.ext import xtest

from desk import GREEN, Desk, Failure, check, main, poll, save_failure_picture

import games
from watch import play_opening, square_pixel

GREY = (192, 192, 192)
SPARE = 88  # a corner no move of the game takes, clear of where the game-over window shows


def test(binary):
    with Desk(binary) as desk:
        board = desk.wait_window("Tavorin", viewable=True)
        stones = play_opening(desk, board, games.BLACK_WINS[:-1])
        last, _ = games.BLACK_WINS[-1]

        # The winning press and straight after it another, which arrives while the five blinks.
        cx, cy, _, _ = desk.client_geometry(board)
        for index in (last, SPARE):
            x, y = square_pixel(index)
            xtest.fake_input(desk.d, X.MotionNotify, x=cx + x, y=cy + y)
            xtest.fake_input(desk.d, X.ButtonPress, 1)
            xtest.fake_input(desk.d, X.ButtonRelease, 1)
        desk.d.sync()
        window = poll(lambda: next((w for w in desk.find_windows("GameOver")
                                    if desk.is_viewable(w)), None), 10, "the game-over window")

        desk.check_shown_for_latest_press(board, window)

        def on_top():
            shot = desk.capture_client(window)
            return shot.rgb(1, 1) == GREY and shot.rgb(150, 2) == GREY

        try:
            poll(on_top, 10, "the game-over window's grey margin on the screen, over the board")
        except Failure:
            save_failure_picture(desk, window, "game-over-on-top")
            raise
        check(desk.capture_client(board).rgb(*square_pixel(SPARE)) == GREEN,
              f"the press on {SPARE} after the end placed a stone")
        desk.close_ends_program(board)


if __name__ == "__main__":
    main(test)
