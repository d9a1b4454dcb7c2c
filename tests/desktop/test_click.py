"""A press on an empty square puts a black stone there, whatever the button, and the computer
answers with a white stone on another square."""

from desk import BLACK, GREEN, Desk, centre, check, main, poll

# (where to press, mouse button, the square that gets the stone). The bottom left pixel of the
# grid lies on the outline and still belongs to square (1, 1); (549, 1) is the top right square.
PRESSES = [
    ((241, 199), 1, (4, 5)),
    ((0, 456), 3, (1, 1)),
    ((549, 1), 2, (8, 8)),
]


def test(binary):
    with Desk(binary) as desk:
        board = desk.wait_window("Tavorin", viewable=True)
        desk.wait_pixel(board, *centre((4, 4)), GREEN)
        white = set()
        for (x, y), button, square in PRESSES:
            desk.click(board, x, y, button)
            desk.wait_pixel(board, *centre(square), BLACK)
            # The answer blinks and then stays: wait until a new white stone has been seen.
            new = poll(lambda: desk.white_squares(board) - white, 20,
                       f"the computer's answer to the press on {square}")
            check(len(new) == 1, f"the computer answered with {len(new)} stones: {sorted(new)}")
            white |= new
            desk.check_running(f"after the press at ({x}, {y})")

        desk.close_ends_program(board)


if __name__ == "__main__":
    main(test)
