"""A game played to its end shows the "GameOver" window over the board; its close box only hides
it, the board then ignores presses, and the board's close box still ends the program."""

import time

from desk import (BLACK, BLUE, GREEN, LINE_X, LINE_Y, SQUARES, Desk, Failure, centre, check,
                  main, poll, save_failure_picture)

GREY = (192, 192, 192)
GAME_OVER_CLIENT = (322, 282, 308, 80)
BOARD_ORIGIN = (200, 100)

# How long a press after the end is watched for a stone or the window coming back.
SETTLE = 1.5
# How long the answer must stay unchanged to have stopped blinking.
QUIET = 0.5


def covered_line_pixels():
    """The board's line pixels (client coordinates) that lie under the game-over window."""
    gx, gy, gw, gh = GAME_OVER_CLIENT
    left, top = gx - BOARD_ORIGIN[0], gy - BOARD_ORIGIN[1]
    right, bottom = left + gw - 1, top + gh - 1
    pixels = [(x, y) for x in LINE_X if left <= x <= right for y in range(top, bottom + 1, 4)]
    pixels += [(x, y) for y in LINE_Y if top <= y <= bottom for x in range(left, right + 1, 4)]
    return pixels


class Game:
    def __init__(self, desk, board):
        self.desk, self.board = desk, board
        self.taken = set()
        self.game_over = None

    def shown_game_over(self):
        for win in self.desk.find_windows("GameOver"):
            if self.desk.is_viewable(win):
                self.game_over = win
                return win
        return None

    def move(self, square):
        """Presses the square; returns once the computer has answered or the game has ended."""
        self.desk.click(self.board, *centre(square))

        def black_or_end():
            self.desk.check_running(f"after the press on {square}")
            shot = self.desk.capture_client(self.board)
            return shot.rgb(*centre(square)) == BLACK or self.shown_game_over()

        poll(black_or_end, 20, f"a black stone on {square} or the end of the game")
        if self.game_over:
            return
        self.taken.add(square)

        def answer_or_end():
            new = self.desk.white_squares(self.board) - self.taken
            if new:
                return new
            return self.shown_game_over()

        found = poll(answer_or_end, 20, f"the computer's answer to {square} or the end")
        if isinstance(found, set):
            self.taken |= found
            self.settle(found)

    def settle(self, answers):
        """Waits until the answer has stopped blinking: a five of it blinks before the game-over
        window shows, and a press on the board meanwhile would bring the board back on top."""
        last, quiet_since = None, time.monotonic()
        deadline = quiet_since + 20
        while time.monotonic() - quiet_since < QUIET:
            check(time.monotonic() < deadline, "the answer did not stop blinking within 20 s")
            shot = self.desk.capture_client(self.board)
            colours = [shot.rgb(*centre(s)) for s in sorted(answers)]
            if colours != last:
                last, quiet_since = colours, time.monotonic()

    def play_to_the_end(self):
        while not self.game_over:
            free = [s for s in SQUARES if s not in self.taken]
            check(free, "the board is full but no game-over window was shown")
            self.move(free[0])
            if not self.game_over:
                self.shown_game_over()


def test(binary):
    with Desk(binary) as desk:
        board = desk.wait_window("Tavorin", viewable=True)
        desk.wait_pixel(board, *centre((1, 1)), GREEN)
        game = Game(desk, board)
        game.play_to_the_end()
        print(f"the game ended after {len(game.taken)} stones")
        window = game.game_over

        desk.wait_client_geometry(window, GAME_OVER_CLIENT, "game-over client area")
        desk.check_shown_for_latest_press(board, window)

        def result_shown():
            shot = desk.capture_client(window)
            pixels = {shot.rgb(x, y) for x in range(4, 300) for y in range(4, 72, 2)}
            return shot.rgb(1, 1) == GREY and BLACK in pixels

        try:
            poll(result_shown, 10, "a grey margin and black text in the game-over window")
        except Failure:
            save_failure_picture(desk, window, "game-over")
            raise
        check(desk.is_viewable(board), "the board window is no longer visible")

        desk.close(window)
        poll(lambda: not desk.is_viewable(window), 10, "the game-over window to hide")
        desk.check_running("after the game-over window was closed")

        def board_restored():
            shot = desk.capture_client(board)
            return all(shot.rgb(x, y) == BLUE for x, y in covered_line_pixels())

        try:
            poll(board_restored, 10, "the board repainted where the game-over window was")
        except Failure:
            save_failure_picture(desk, board, "game-over-board")
            raise

        free = [s for s in SQUARES if s not in game.taken and
                desk.capture_client(board).rgb(*centre(s)) == GREEN]
        if free:
            desk.click(board, *centre(free[0]))
            deadline = time.monotonic() + SETTLE
            while time.monotonic() < deadline:
                check(desk.capture_client(board).rgb(*centre(free[0])) == GREEN,
                      f"a press on {free[0]} after the end placed a stone")
                check(not desk.is_viewable(window), "the game-over window came back")
                desk.check_running("after a press following the end")
                time.sleep(0.1)

        desk.close_ends_program(board)


if __name__ == "__main__":
    main(test)
