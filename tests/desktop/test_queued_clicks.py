"""Presses that arrive while the computer is answering wait and are handled afterwards, in the
order they were made: two presses on empty squares are both answered, and a waiting press on
the square the computer has just taken places nothing."""

from desk import Desk, GREEN, WHITE, BLACK, Failure, check, main

import games
from deliveries import Deliveries
from watch import blinked, describe, press_and_watch, square_pixel, wait_board

# The opening of the black-wins game: 27 -> 44, 45 -> 36, 55 -> 35.
FIRST, SECOND, THIRD = games.BLACK_WINS[:3]


def test(binary):
    with Desk(binary) as desk:
        board = desk.wait_window("Tavorin", viewable=True)
        desk.wait_pixel(board, *square_pixel(11), GREEN)

        # Two presses on empty squares, sent back to back: both moves, both answered. Should one
        # go missing, what the X server delivered tells whether the program was given it.
        presses = [square_pixel(FIRST[0]), square_pixel(SECOND[0])]
        watched = [square_pixel(FIRST[1]), square_pixel(SECOND[1])]
        with Deliveries() as delivered:
            try:
                seen = press_and_watch(desk, board, presses, watched, changing=watched)
            except Failure as failure:
                raise Failure(f"{failure}; the X server delivered: "
                              f"{delivered.describe({board.id: 'the board'})}") from None
        for (black, white), pixel in zip([FIRST, SECOND], watched):
            check(seen[pixel][-1] == WHITE and blinked(seen[pixel], WHITE),
                  f"the answer to {black} on {white}: {describe(seen[pixel])}")
        stones = {FIRST[0]: "B", FIRST[1]: "W", SECOND[0]: "B", SECOND[1]: "W"}
        wait_board(desk, board, stones)

        # A press on 55, then at once one on 35, the square of the answer to 55: had the second
        # been handled first, 35 would hold a black stone and get an answer of its own.
        black, white = THIRD
        seen = press_and_watch(desk, board, [square_pixel(black), square_pixel(white)],
                               [square_pixel(white)], changing=[square_pixel(white)])
        colours = seen[square_pixel(white)]
        check(BLACK not in colours, f"the waiting press on {white} placed a black stone")
        check(colours[-1] == WHITE and blinked(colours, WHITE),
              f"the answer to {black} on {white}: {describe(colours)}")
        stones.update({black: "B", white: "W"})
        wait_board(desk, board, stones)
        desk.close_ends_program(board)


if __name__ == "__main__":
    main(test)
