"""The program starts with the empty board in its window "Tavorin"; the close box ends it."""

from desk import (BLUE, GREEN, Desk, Failure, check, describe_status, main, poll,
                  save_failure_picture)

CLIENT = (200, 100, 551, 457)

# Pixel columns and rows of the seven inner lines: scaled 200..800 mapped onto the grid, the
# nearest pixel with halves to even (x = 700 falls on 412.5 and gives 412).
LINE_X = [69, 138, 206, 275, 344, 412, 481]
LINE_Y = [57, 114, 171, 228, 285, 342, 399]

# Pixel centres of the eight squares across (left to right) and up and down (top to bottom).
MID_X = [34, 103, 172, 241, 309, 378, 447, 516]
MID_Y = [28, 85, 142, 199, 256, 313, 370, 427]


def board_faults(shot):
    """Every way the captured client area differs from the empty board, as text."""
    faults = []

    def expect(x, y, colour, what):
        rgb = shot.rgb(x, y)
        if rgb != colour:
            faults.append(f"{what} at ({x}, {y}) is {rgb}, not {colour}")

    for x in MID_X:
        for y in MID_Y:
            expect(x, y, GREEN, "square")
    for y in MID_Y + [1, 455]:
        expect(0, y, BLUE, "left outline")
        expect(550, y, BLUE, "right outline")
    for x in MID_X + [1, 549]:
        expect(x, 0, BLUE, "top outline")
        expect(x, 456, BLUE, "bottom outline")
    for x in LINE_X:
        for y in MID_Y[::3] + [1, 455]:
            expect(x, y, BLUE, "vertical line")
        for y in MID_Y[1::3]:
            expect(x - 1, y, GREEN, "left of a vertical line")
            expect(x + 1, y, GREEN, "right of a vertical line")
    for y in LINE_Y:
        for x in MID_X[::3] + [1, 549]:
            expect(x, y, BLUE, "horizontal line")
        for x in MID_X[1::3]:
            expect(x, y - 1, GREEN, "above a horizontal line")
            expect(x, y + 1, GREEN, "below a horizontal line")
    return faults


def test(binary):
    with Desk(binary) as desk:
        board = desk.wait_window("Tavorin", viewable=True)

        last = {}

        def placed():
            last["geometry"] = desk.client_geometry(board)
            return last["geometry"] == CLIENT

        try:
            poll(placed, 10, f"the client area at {CLIENT}")
        except Failure:
            raise Failure(f"client area (x, y, width, height) is {last['geometry']}, "
                          f"not {CLIENT}") from None

        def drawn():
            last["faults"] = board_faults(desk.capture_client(board))
            return not last["faults"]

        try:
            poll(drawn, 10, "the empty board")
        except Failure:
            save_failure_picture(desk, board, "startup")
            raise Failure("the board picture is wrong:\n  " +
                          "\n  ".join(last["faults"][:20])) from None

        game_over = desk.find_windows("GameOver")
        check(game_over, "there is no window named \"GameOver\"")
        check(not any(desk.is_viewable(w) for w in game_over),
              "the window \"GameOver\" is visible before the game has ended")

        desk.close(board)
        status = desk.wait_exit()
        check(status == 0,
              f"the close box did not end the program with status 0: {describe_status(status)}")


if __name__ == "__main__":
    main(test)
