"""A press on an empty square puts a black stone there, whatever the button, and the computer
answers with a white stone on another square."""

from desk import BLACK, GREEN, Desk, check, describe_status, main, poll

WHITE = (255, 255, 255)

# Pixel centres of the squares (column, row); row 1 is the bottom row.
MID_X = {1: 34, 2: 103, 3: 172, 4: 241, 5: 309, 6: 378, 7: 447, 8: 516}
MID_Y = {1: 427, 2: 370, 3: 313, 4: 256, 5: 199, 6: 142, 7: 85, 8: 28}
SQUARES = [(c, r) for c in MID_X for r in MID_Y]

# (where to press, mouse button, the square that gets the stone). The bottom left pixel of the
# grid lies on the outline and still belongs to square (1, 1); (549, 1) is the top right square.
PRESSES = [
    ((241, 199), 1, (4, 5)),
    ((0, 456), 3, (1, 1)),
    ((549, 1), 2, (8, 8)),
]


def white_squares(desk, board):
    shot = desk.capture_client(board)
    return {s for s in SQUARES if shot.rgb(MID_X[s[0]], MID_Y[s[1]]) == WHITE}


def test(binary):
    with Desk(binary) as desk:
        board = desk.wait_window("Tavorin", viewable=True)
        desk.wait_pixel(board, MID_X[4], MID_Y[4], GREEN)
        white = set()
        for (x, y), button, square in PRESSES:
            if square in white:
                print(f"square {square} holds the computer's stone; press not tried")
                continue
            desk.click(board, x, y, button)
            desk.wait_pixel(board, MID_X[square[0]], MID_Y[square[1]], BLACK)
            # The answer blinks and then stays: wait until a new white stone has been seen.
            new = poll(lambda: white_squares(desk, board) - white, 20,
                       f"the computer's answer to the press on {square}")
            check(len(new) == 1, f"the computer answered with {len(new)} stones: {sorted(new)}")
            white |= new
            desk.check_running(f"after the press at ({x}, {y})")

        desk.close(board)
        status = desk.wait_exit()
        check(status == 0,
              f"the close box did not end the program with status 0: {describe_status(status)}")


if __name__ == "__main__":
    main(test)
