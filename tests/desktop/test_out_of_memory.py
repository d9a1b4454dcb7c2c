"""Too little memory, as a limit on the address space (RLIMIT_AS, `ulimit -v`) makes it.

At start-up, over a sweep of limits, the program either plays or ends with one line and status
1; it never aborts or crashes. During the game, a resize that finds too little memory keeps the
window usable at its old picture, says so in one line, and the game goes on. At the end of the
game the text libraries load for the result, and without the memory for them the result still
shows, with one line."""

import os
import subprocess
import tempfile
import time

from desk import Desk, GREEN, Failure, check, describe_status, main, poll

from Xlib import error as xerror

import games
from sizes import GRID, check_grid_on_screen, grid_shot, memory_kib, play_on_grid
from watch import board_faults, play_to_the_end, square_pixel

MIB = 1024

# The sweep: from this far below what the program needs to just above it, in steps of this.
SWEEP_BELOW_KIB = 24 * MIB
SWEEP_ABOVE_KIB = 2 * MIB
SWEEP_STEP_KIB = 256
START_TIMEOUT = 20

# Limits above what the program needs to start, for the resize: a 2000 x 2000 window needs
# about 26 MiB more (the kept pixels, their staging copy and SDL's window surface).
RESIZE_MARGINS_KIB = [2 * MIB, 6 * MIB, 10 * MIB, 14 * MIB, 18 * MIB, 40 * MIB]
RESIZE_TO = (2000, 2000)

# Limits above what the program needs to start, for a whole game: the text libraries, some
# 5 MiB of address space, load when the result is first drawn.
GAME_MARGINS_KIB = [512, 2 * MIB, 4 * MIB, 6 * MIB, 9 * MIB, 12 * MIB]

# What the dynamic loader, the C library and GLib's constructor (linked in by HarfBuzz) write
# when the limit strikes before the program's own code runs: nothing the program can change.
BEFORE_MAIN = ["error while loading shared libraries", "Fatal glibc error:",
               "GLib (gthread-posix.c): Unexpected error from C library"]


def lines(text):
    return [line for line in text.splitlines() if line.strip()]


def instrumented(binary):
    """Sanitizer runtimes reserve terabytes of address space and cannot run under a limit."""
    with open(binary, "rb") as program:
        data = program.read()
    return any(mark in data for mark in (b"__asan_init", b"__tsan_init", b"__msan_init"))


def limited(binary, kib, err):
    """The program with its address space limited to `kib` KiB, stderr to `err`."""
    return Desk("/usr/bin/prlimit", args=[f"--as={kib * 1024}", binary], stderr=err)


def peak_kib(binary):
    """The program's peak address space once its board is drawn, with no limit."""
    with Desk(binary) as desk:
        board = desk.wait_window("Tavorin", viewable=True)
        desk.wait_pixel(board, *square_pixel(11), GREEN)
        peak = memory_kib(desk.proc.pid, "VmPeak")
        desk.close_ends_program(board)
    return peak


def needed_kib(binary, workdir):
    """About the smallest limit under which the game starts, by halving: the peak with no
    limit is far above it (each thread's malloc arena reserves address space it never uses)."""
    low, high = 4 * MIB, peak_kib(binary) + MIB
    check(one_start(binary, high, workdir) == "played",
          f"the game does not start even under {high} KiB, above its peak with no limit")
    while high - low > SWEEP_STEP_KIB:
        middle = (low + high) // 2
        if one_start(binary, middle, workdir) == "played":
            high = middle
        else:
            low = middle
    return high


def board_window(desk):
    """The board window once it shows the board, or None when the program ended first."""
    deadline = time.monotonic() + START_TIMEOUT
    while time.monotonic() < deadline:
        if not desk.running():
            return None
        try:
            for win in desk.find_windows("Tavorin"):
                if desk.is_viewable(win):
                    x, y, _, _ = desk.client_geometry(win)
                    if desk.capture(x + 34, y + 427, 1, 1).rgb(0, 0) == GREEN:
                        return win
        except xerror.XError:
            pass  # the window went away: the program is ending
        time.sleep(0.05)
    raise Failure(f"within {START_TIMEOUT} s neither the board nor the end")


def one_start(binary, kib, workdir):
    """Starts the program under the limit; returns what came of it, or fails."""
    err_path = os.path.join(workdir, f"start-{kib}.err")
    where = f"under {kib} KiB"
    with open(err_path, "w") as err, limited(binary, kib, err) as desk:
        try:
            board = board_window(desk)
        except Failure as failure:
            with open(err_path) as f:
                raise Failure(f"{where}: {failure}; stderr: {lines(f.read())}") from None
        if board is not None:
            desk.close(board)
        status = desk.wait_exit(START_TIMEOUT)
    with open(err_path) as f:
        said = lines(f.read())
    if board is not None:
        check(status == 0, f"{where} the game ran, and the close box ended it with "
              f"{describe_status(status)}; stderr: {said}")
        check(len(said) <= 1, f"{where} the game ran and stderr has {len(said)} lines: {said}")
        return "played"
    if len(said) == 1 and any(said[0].startswith(m) or m in said[0] for m in BEFORE_MAIN):
        return "refused before the program ran"
    check(status == 1, f"{where} the program ended with {describe_status(status)} before "
          f"showing the board; stderr: {said}")
    check(len(said) == 1, f"{where} the program ended with status 1 and {len(said)} lines on "
          f"stderr: {said}")
    return f"status 1: {said[0]}"


def sweep(binary, needed, workdir):
    outcomes = {}
    for kib in range(needed - SWEEP_BELOW_KIB, needed + SWEEP_ABOVE_KIB + 1, SWEEP_STEP_KIB):
        outcome = one_start(binary, kib, workdir)
        outcomes.setdefault(outcome, []).append(kib)
    for outcome, limits in outcomes.items():
        print(f"start-up {outcome}: {len(limits)} limits, {min(limits)} to {max(limits)} KiB")
    check("played" in outcomes, "the game never started, even just above its peak")
    check(any(o.startswith("status 1") for o in outcomes),
          "no limit of the sweep was too small for the program itself")


def played_under(binary, kib, workdir, name, play):
    """Starts the program under the limit, has play(desk, board, what) play on its board, then
    closes it: the close box must end it with status 0. Returns the lines it wrote."""
    err_path = os.path.join(workdir, f"{name}-{kib}.err")
    what = f"under {kib} KiB"
    with open(err_path, "w") as err, limited(binary, kib, err) as desk:
        board = board_window(desk)
        check(board is not None,
              f"{what} the program did not start: {describe_status(desk.proc.poll())}")
        play(desk, board, what, err_path)
        desk.check_running(f"{what}, after the {name}")
        desk.close(board)
        status = desk.wait_exit()
    with open(err_path) as f:
        said = lines(f.read())
    check(status == 0, f"{what}: after the {name} the close box ended the program with "
          f"{describe_status(status)}; stderr: {said}")
    check(len(said) <= 1, f"{what}: the {name} gave {len(said)} lines: {said}")
    return said


def resize_and_play(desk, board, what, err_path):
    """Plays, resizes, and plays on once the window has settled at a size it can show."""
    stones = {}
    play_on_grid(desk, board, games.BLACK_WINS[0], stones, f"{what}, before the resize")
    board.configure(width=RESIZE_TO[0], height=RESIZE_TO[1])
    desk.d.sync()

    def resized():
        # The window may be back at its old size before it was seen at the new one.
        with open(err_path) as f:
            said = f.read().strip()
        return desk.client_geometry(board)[2:] != GRID or said or not desk.running()

    poll(resized, 10, f"{what}: the resize to {RESIZE_TO}, or a line about it")
    time.sleep(1)  # the picture follows, or the window goes back to a size it can show
    desk.check_running(f"{what}, after the resize to {RESIZE_TO}")
    size = desk.client_geometry(board)[2:]
    check(size[0] >= GRID[0] and size[1] >= GRID[1],
          f"{what}: after the resize the client area is {size}")
    print(f"resize {what}: the window {size[0]} x {size[1]}")
    if check_grid_on_screen(desk, board, what):
        faults = board_faults(grid_shot(desk, board), stones)
        check(not faults, f"{what}, after the resize to {size}: the board is wrong: " +
              "; ".join(faults[:8]))
        play_on_grid(desk, board, games.BLACK_WINS[1], stones,
                     f"{what}, after the resize to {size}")


def whole_game(desk, board, what, err_path):
    play_to_the_end(desk, board, what)


def private_font_cache(workdir):
    """A fontconfig setup over the system's fonts with a cache of its own, built beforehand. A
    program short of memory may write caches that list no fonts, and as root fontconfig writes
    them to the system's cache directory, which would leave every later program without a font.
    Returns the configuration file."""
    config = os.path.join(workdir, "fonts.conf")
    with open(config, "w") as out:
        out.write('<?xml version="1.0"?>\n<fontconfig>\n<dir>/usr/share/fonts</dir>\n'
                  f'<cachedir>{os.path.join(workdir, "font-cache")}</cachedir>\n</fontconfig>\n')
    subprocess.run(["fc-cache", "-f"], env=dict(os.environ, FONTCONFIG_FILE=config), check=True,
                   capture_output=True)
    return config


def test(binary):
    check(not instrumented(binary),
          "a sanitizer build cannot run under an address-space limit: this test is for plain "
          "builds (CMake leaves it out of sanitizer builds)")
    with tempfile.TemporaryDirectory() as workdir:
        os.environ["FONTCONFIG_FILE"] = private_font_cache(workdir)
        needed = needed_kib(binary, workdir)
        print(f"the game starts under an address space of {needed} KiB")
        sweep(binary, needed, workdir)
        for name, play, margins in [("resize", resize_and_play, RESIZE_MARGINS_KIB),
                                    ("whole game", whole_game, GAME_MARGINS_KIB)]:
            short = False
            for margin in margins:
                said = played_under(binary, needed + margin, workdir, name, play)
                print(f"{name} under {needed + margin} KiB: {said[0] if said else 'nothing said'}")
                short = short or bool(said)
            check(short, f"no {name} ran short of memory: the margins are too generous")


if __name__ == "__main__":
    main(test)
