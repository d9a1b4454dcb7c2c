"""The program starts with the empty board in its window "Tavorin"; the close box ends it."""

from desk import (BLUE, GREEN, LINE_X, LINE_Y, Desk, Failure, check, main, poll,
                  save_failure_picture)
from desk import MID_X as COLUMN_MIDS, MID_Y as ROW_MIDS

CLIENT = (200, 100, 551, 457)

# The inner lines lie at scaled 200..800 mapped onto the grid, the nearest pixel with halves to
# even (x = 700 falls on 412.5 and gives 412). The pixel centres of the eight squares across
# (left to right) and up and down (top to bottom):
MID_X = [COLUMN_MIDS[column] for column in range(1, 9)]
MID_Y = [ROW_MIDS[row] for row in range(8, 0, -1)]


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

        desk.wait_client_geometry(board, CLIENT, "client area (x, y, width, height)")

        last = {}

        def drawn():
            last["faults"] = board_faults(desk.capture_client(board))
            return not last["faults"]

        try:
            poll(drawn, 10, "the empty board")
        except Failure:
            save_failure_picture(desk, board, "startup")
            raise Failure("the board picture is wrong:\n  " +
                          "\n  ".join(last["faults"][:20])) from None

        # The game-over window exists for the game from the start, hidden; its desktop side is
        # made only when it is first shown, so the X server may know no such window yet.
        check(not any(desk.is_viewable(w) for w in desk.find_windows("GameOver")),
              "the window \"GameOver\" is visible before the game has ended")

        desk.close_ends_program(board)


if __name__ == "__main__":
    main(test)
