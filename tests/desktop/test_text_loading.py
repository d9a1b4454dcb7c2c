"""The text libraries (SDL_ttf with FreeType and HarfBuzz, and fontconfig) are loaded when the
game-over label first draws its text, not at start-up: while the game is played none of them is
in the program's memory, and once the result shows they all are."""

from desk import Desk, GREEN, check, main, poll

import games
from watch import press_and_watch, square_pixel

# The files' names up to ".so"; the version after it varies.
TEXT_LIBRARIES = ["libSDL2_ttf-2.0.so", "libfontconfig.so", "libfreetype.so", "libharfbuzz.so"]


def loaded_text_libraries(pid):
    """The text libraries mapped into the process."""
    with open(f"/proc/{pid}/maps") as maps:
        files = {line.split()[-1].rsplit("/", 1)[-1] for line in maps if "/" in line}
    return [name for name in TEXT_LIBRARIES
            if any(f == name or f.startswith(name + ".") for f in files)]


def test(binary):
    with Desk(binary) as desk:
        board = desk.wait_window("Tavorin", viewable=True)
        desk.wait_pixel(board, *square_pixel(11), GREEN)
        moves = games.BLACK_WINS
        for black, white in moves[:-1]:
            press_and_watch(desk, board, [square_pixel(black)], [square_pixel(white)])
        early = loaded_text_libraries(desk.proc.pid)
        check(not early, f"loaded before the game ended: {early}")

        press_and_watch(desk, board, [square_pixel(moves[-1][0])],
                        [square_pixel(s) for s in games.BLACK_FIVE])
        window = poll(lambda: next((w for w in desk.find_windows("GameOver")
                                    if desk.is_viewable(w)), None), 10, "the game-over window")
        poll(lambda: len(loaded_text_libraries(desk.proc.pid)) == len(TEXT_LIBRARIES), 10,
             "the text libraries once the result shows")
        check(desk.is_viewable(window), "the game-over window went away")
        desk.close_ends_program(board)
    print(f"none of {', '.join(TEXT_LIBRARIES)} loaded during the game; all after its end")


if __name__ == "__main__":
    main(test)
