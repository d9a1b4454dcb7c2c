"""Whole games to each end, move by move: every answer of the computer appears where the rules
put it and blinks on the way, the winning line blinks, the game-over window shows the result,
and presses after the end place nothing. Closing the board window then ends the program with
status 0, with the game-over window shown or after it has been closed."""

from desk import (BLACK, GREEN, WHITE, Desk, Failure, check, main, poll, save_failure_picture)

import games
from watch import (blinked, board_faults, dark_rows, describe, press_and_watch, square_pixel,
                   wait_board)

GAME_OVER_CLIENT = (322, 282, 308, 80)
GREY = (192, 192, 192)
# What the game-over window's frame may cover of the board beyond its client area.
FRAME_MARGIN = 40

# (name, moves, the winning line or None, its colour, text rows, close the game-over window
# before the board window)
GAMES = [
    ("black wins", games.BLACK_WINS, games.BLACK_FIVE, BLACK, 1, False),
    ("white wins", games.WHITE_WINS, games.WHITE_FIVE, WHITE, 1, True),
    ("undecided", games.UNDECIDED, None, None, 2, False),
]


def shown_game_over(desk):
    for win in desk.find_windows("GameOver"):
        if desk.is_viewable(win):
            return win
    return None


def squares_under(desk, board, window):
    """Board indices whose centre lies under the game-over window or near its frame."""
    bx, by, _, _ = desk.client_geometry(board)
    gx, gy, gw, gh = desk.client_geometry(window)
    hidden = set()
    for col in range(1, 9):
        for row in range(1, 9):
            x, y = square_pixel(10 * col + row)
            if (gx - FRAME_MARGIN <= bx + x < gx + gw + FRAME_MARGIN and
                    gy - FRAME_MARGIN <= by + y < gy + gh + FRAME_MARGIN):
                hidden.add(10 * col + row)
    return hidden


def play(desk, board, name, moves, line, colour):
    """Plays the moves; returns the stones on the board ({index: 'B' or 'W'})."""
    stones = {}
    for number, (black, white) in enumerate(moves, 1):
        last = number == len(moves)
        check(black not in stones and (white is None or white not in stones),
              f"{name}: move {number} of the table is on an occupied square")
        watched = {black: square_pixel(black)}
        if white is not None:
            watched[white] = square_pixel(white)
        if last and line:
            for index in line:
                watched[index] = square_pixel(index)
        seen = press_and_watch(desk, board, [square_pixel(black)], list(set(watched.values())))
        stones[black] = "B"
        if white is not None:
            stones[white] = "W"
        where = f"{name}, move {number} (black {black}, white {white})"

        black_seen = seen[watched[black]]
        check(black_seen[-1] == BLACK, f"{where}: square {black} ends {describe(black_seen)}")
        if white is not None:
            white_seen = seen[watched[white]]
            check(white_seen[-1] == WHITE,
                  f"{where}: the answer is not on {white}: it shows {describe(white_seen)}")
            check(blinked(white_seen, WHITE),
                  f"{where}: the answer on {white} did not blink: {describe(white_seen)}")
        if last and line:
            for index in line:
                check(blinked(seen[watched[index]], colour),
                      f"{where}: {index} of the winning line did not blink: "
                      f"{describe(seen[watched[index]])}")
        if not last:
            check(shown_game_over(desk) is None, f"{where}: the game-over window is shown")
            try:
                wait_board(desk, board, stones)
            except Failure as failure:
                save_failure_picture(desk, board, "whole-games")
                raise Failure(f"{where}: {failure}") from None
    return stones


def check_result(desk, window, name, rows):
    """The game-over window in place, grey margin, and `rows` separate rows of dark text;
    returns the set of dark pixels, the picture of the text."""
    desk.wait_client_geometry(window, GAME_OVER_CLIENT, f"{name}: the game-over client area")
    last = {}

    def shown():
        shot = desk.capture_client(window)
        last["bands"] = dark_rows(shot, 4, 4, 300, 72)
        return shot.rgb(1, 1) == GREY and len(last["bands"]) == rows and shot

    try:
        shot = poll(shown, 10, f"{rows} rows of text in the game-over window")
    except Failure:
        save_failure_picture(desk, window, "game-over-text")
        raise Failure(f"{name}: the game-over window shows text rows {last.get('bands')}, "
                      f"expected {rows}") from None
    return {(x, y) for x in range(4, 300) for y in range(4, 72) if max(shot.rgb(x, y)) < 100}


def test(binary):
    texts = {}
    for name, moves, line, colour, rows, close_result in GAMES:
        with Desk(binary) as desk:
            board = desk.wait_window("Tavorin", viewable=True)
            desk.wait_pixel(board, *square_pixel(11), GREEN)
            stones = play(desk, board, name, moves, line, colour)
            window = poll(lambda: shown_game_over(desk), 10, f"{name}: the game-over window")
            texts[name] = check_result(desk, window, name, rows)

            free = [10 * c + r for c in range(1, 9) for r in range(1, 9)
                    if 10 * c + r not in stones]
            hidden = squares_under(desk, board, window)
            try:
                free_seen = next(i for i in free if i not in hidden)
            except StopIteration:
                free_seen = None
            if free_seen is not None:
                seen = press_and_watch(desk, board, [square_pixel(free_seen)],
                                       [square_pixel(free_seen)])
                check(seen[square_pixel(free_seen)] == [GREEN],
                      f"{name}: a press on {free_seen} after the end changed it: "
                      f"{describe(seen[square_pixel(free_seen)])}")
            check(desk.is_viewable(window), f"{name}: the game-over window went away")

            if close_result:
                desk.close(window)
                poll(lambda: not desk.is_viewable(window), 10,
                     f"{name}: the game-over window to hide")
                hidden = set()
            # Every stone, the last ones included, stays; nothing else appeared.
            faults = [f for f in board_faults(desk.capture_client(board), stones)
                      if int(f.split()[1]) not in hidden]
            if faults:
                save_failure_picture(desk, board, "whole-games-end")
                raise Failure(f"{name}: the final board is wrong: " + "; ".join(faults[:8]))
            desk.check_running(f"after the end of the game ({name})")
            desk.close_ends_program(board)
        print(f"{name}: {len(moves)} moves played")
    check(texts["black wins"] != texts["white wins"],
          "the black and the white win show the same text")


if __name__ == "__main__":
    main(test)
