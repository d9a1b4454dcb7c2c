"""Measures the real program from outside on $DISPLAY (an X server with no window manager), each
figure next to its reference measured in the same run, and prints one Markdown table. Run by
bench/envelope.sh.

Usage: python3 envelope_probe.py BUILD_DIR [WIN32_BUILD_DIR]

Everything on the screen is seen through root-window captures taken by this process; a program
and its reference run in alternation, round after round, so that a busy moment of the machine
does not fall on one of them alone.

- Start-up: from just before exec until a capture of the client area shows the whole first
  picture: for the game the board as it stands once drawn (captured once beforehand), for the
  bare window its fill colour everywhere. A few rows are polled; when they match, the whole area
  is captured, and the time is that capture's. Cold: an empty fontconfig cache directory
  (XDG_CACHE_HOME); warm: one that an earlier run has filled.
- The answer to a click: a fresh game, a press (XTEST) on square 27, and captures of the square
  of the computer's answer (44) until it has not changed for a second: from the press to the
  capture that first shows the last change. Its reference is the game's own 20 pauses (ten
  blink steps of two), timed by bench/twenty_pauses in the same rounds. A busy loop's speed
  depends on the processor it runs on, and on a shared machine processors differ: the game's
  main thread and twenty_pauses run on the same one, which this process keeps off.
- Idle CPU: utime + stime from /proc/PID/stat over 10 seconds with no input.
- Peak memory: VmHWM from /proc/PID/status at start-up (after the idle seconds) and after a whole
  game that black wins (the game-over window shown).
- Under Wine (when a Windows build is named): start-up of tavorin.exe and of a bare Win32 window
  of the same size and place, alternating with the Linux program and the bare SDL2 window.
- One stone and the label: the Google Benchmark programs, run on this display (x11 driver).
"""

import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from Xlib import X, display as xdisplay

TESTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests")
sys.path[:0] = [os.path.join(TESTS, "desktop"), os.path.join(TESTS, "wine")]
from games import BLACK_WINS  # noqa: E402
from measure_desktop import press as press_at  # noqa: E402

CLIENT = (200, 100, 551, 457)  # the board's client area on a screen with no window manager
GREEN = (0, 255, 0)
BLUE = (0, 0, 255)
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
LINE_X = [69, 138, 206, 275, 344, 412, 481]
LINE_Y = [57, 114, 171, 228, 285, 342, 399]
MID_X = {1: 34, 2: 103, 3: 172, 4: 241, 5: 309, 6: 378, 7: 447, 8: 516}
MID_Y = {1: 427, 2: 370, 3: 313, 4: 256, 5: 199, 6: 142, 7: 85, 8: 28}
# Rows polled before a whole capture: the top and bottom edges, the middle and the last line.
POLLED_ROWS = [0, 228, 399, CLIENT[3] - 1]
STARTUP_ROUNDS = 41
ANSWER_ROUNDS = 21
WINE_ROUNDS = 15
WHOLE_GAMES = 3
IDLE_SECONDS = 10
SETTLED = 1.0  # seconds without change after which a picture counts as finished
TIMEOUT = 30.0

# Goals: start-up and the answer as a multiple of their references, memory in MiB.
STARTUP_GOAL = 1.10
ANSWER_GOAL = 1.05
STONE_GOAL_US = 300
START_MEMORY_GOAL = 13.0
GAME_MEMORY_GOAL = 17.0

d = xdisplay.Display()
root = d.screen().root


def capture(x, y, w, h):
    """The pixels of a rectangle of the client area, B, G, R, pad each (a 24-bit screen)."""
    return root.get_image(CLIENT[0] + x, CLIENT[1] + y, w, h, X.ZPixmap, 0xFFFFFFFF).data


def whole():
    return capture(0, 0, CLIENT[2], CLIENT[3])


def rgb(data, width, x, y):
    i = (y * width + x) * 4
    return data[i + 2], data[i + 1], data[i]


def row_of(picture, y):
    stride = CLIENT[2] * 4
    return picture[y * stride:(y + 1) * stride]


def deadline_passed(start, what, proc=None):
    if proc is not None and proc.poll() is not None:
        sys.exit(f"envelope: the program ended while waiting for {what}")
    if time.monotonic() - start > TIMEOUT:
        sys.exit(f"envelope: timed out waiting for {what}")


def wait_for_picture(reference, proc, what):
    """The moment a capture of the client area first equals `reference`."""
    rows = [(y, row_of(reference, y)) for y in POLLED_ROWS]
    start = time.monotonic()
    while True:
        deadline_passed(start, what, proc)
        if all(capture(0, y, CLIENT[2], 1) == expected for y, expected in rows):
            seen = time.monotonic()
            if whole() == reference:
                return seen
        time.sleep(0.0002)


def wait_until_settled(x, y, w, h, proc, what):
    """Captures a rectangle until it has not changed for SETTLED seconds; returns the capture
    and the moment of the capture that first showed it."""
    start = time.monotonic()
    last, since = capture(x, y, w, h), time.monotonic()
    while time.monotonic() - since < SETTLED:
        deadline_passed(start, what, proc)
        moment = time.monotonic()
        now = capture(x, y, w, h)
        if now != last:
            last, since = now, moment
    return last, since


def start(argv, env=None):
    t0 = time.monotonic()
    proc = subprocess.Popen(argv, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL, env=env)
    return proc, t0


def screen_cleared():
    return rgb(capture(10, 10, 1, 1), 1, 0, 0) != GREEN


def stop(proc):
    proc.terminate()
    try:
        proc.wait(timeout=5)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()
    # The next run starts from an empty screen.
    begun = time.monotonic()
    while not screen_cleared():
        deadline_passed(begun, "the window to go")
        time.sleep(0.001)


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def peak_rss_kib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def looks_like_board(data):
    """The empty board: green squares, blue inner lines."""
    width = CLIENT[2]
    centres_green = all(rgb(data, width, x + 30, y + 25) == GREEN for x in LINE_X for y in LINE_Y)
    lines_blue = all(rgb(data, width, x, 200) == BLUE for x in LINE_X) and all(
        rgb(data, width, 100, y) == BLUE for y in LINE_Y)
    return centres_green and lines_blue


def board_reference(game, env):
    """The board's finished first picture: what the client area shows once it stops changing."""
    proc, _ = start([game], env)
    begun = time.monotonic()
    while not looks_like_board(whole()):
        deadline_passed(begun, "the board", proc)
        time.sleep(0.01)
    picture, _ = wait_until_settled(0, 0, CLIENT[2], CLIENT[3], proc, "the board to settle")
    stop(proc)
    if not looks_like_board(picture):
        sys.exit("envelope: the settled board does not look like the board")
    return picture


def startup_ms(argv, reference, env=None):
    proc, t0 = start(argv, env)
    t1 = wait_for_picture(reference, proc, f"the first picture of {os.path.basename(argv[-1])}")
    stop(proc)
    return (t1 - t0) * 1000.0


def alternate(runs, rounds):
    """Runs each (name, function) once a round, in an order that rotates from round to round;
    hands back every name's figures."""
    figures = {name: [] for name, _ in runs}
    for i in range(rounds):
        for name, run in runs[i % len(runs):] + runs[:i % len(runs)]:
            figures[name].append(run(i))
    return figures


def square_box(index):
    """The client rectangle of a board square, without its lines."""
    column, row = index // 10, index % 10
    return MID_X[column] - 33, MID_Y[row] - 27, 67, 55


def press(x, y):
    """A left press and release at a client pixel; hands back the moment of the press."""
    return press_at(d, CLIENT[0] + x, CLIENT[1] + y)


# The processor for the busy loops of the answer and of its reference; this process keeps off it.
PAUSE_CPU = max(os.sched_getaffinity(0))


def answer_ms(game, reference):
    """From a press on square 27 of a fresh game to the last change on the screen."""
    black, white = BLACK_WINS[0]
    proc, _ = start([game])
    wait_for_picture(reference, proc, "the board")
    # The main thread only (its id is the process's): the presenter thread, started by now, stays
    # free to run beside it.
    os.sched_setaffinity(proc.pid, {PAUSE_CPU})
    time.sleep(0.3)  # the first repaint is over
    box = square_box(white)
    pressed = press(MID_X[black // 10], MID_Y[black % 10])
    picture, changed = wait_until_settled(*box, proc, "the answer")
    shown = rgb(picture, box[2], 33, 27)
    pressed_square = capture(MID_X[black // 10], MID_Y[black % 10], 1, 1)
    stop(proc)
    if shown != WHITE or rgb(pressed_square, 1, 0, 0) != BLACK:
        sys.exit(f"envelope: the answer did not end in a white stone on square {white}")
    return (changed - pressed) * 1000.0


def twenty_pauses_ms(program):
    out = subprocess.run([program], stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, check=True,
                         text=True, preexec_fn=lambda: os.sched_setaffinity(0, {PAUSE_CPU}))
    return float(out.stdout.strip())


def idle_and_memory(argv):
    proc, _ = start(argv)
    begun = time.monotonic()
    while screen_cleared():
        deadline_passed(begun, "the window", proc)
        time.sleep(0.001)
    time.sleep(0.5)
    before = cpu_seconds(proc.pid)
    time.sleep(IDLE_SECONDS)
    used = cpu_seconds(proc.pid) - before
    rss = peak_rss_kib(proc.pid)
    stop(proc)
    return used, rss


def whole_game_peak_kib(game, reference):
    """VmHWM once black has won a whole game and the game-over window shows its result."""
    proc, _ = start([game])
    wait_for_picture(reference, proc, "the board")
    for black, white in BLACK_WINS:
        press(MID_X[black // 10], MID_Y[black % 10])
        box = square_box(white if white is not None else black)
        wait_until_settled(*box, proc, "the answer")
    time.sleep(SETTLED)  # the game-over window is drawn
    rss = peak_rss_kib(proc.pid)
    stop(proc)
    return rss


def benchmarks(program, pattern):
    env = dict(os.environ, SDL_VIDEODRIVER="x11")
    out = subprocess.run([program, f"--benchmark_filter={pattern}", "--benchmark_format=json",
                          "--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true"],
                         env=env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, check=True)
    result = {}
    for b in json.loads(out.stdout)["benchmarks"]:
        if b.get("aggregate_name") == "median":
            scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}[b["time_unit"]]
            result[b["run_name"]] = b["real_time"] * scale  # microseconds
    return result


def spread(values, digits=0):
    """The median with the range of the runs."""
    return (f"{statistics.median(values):.{digits}f} "
            f"({min(values):.{digits}f}–{max(values):.{digits}f})")


def wine_startups(win32_build, native, bare, board, bare_green):
    """Alternating start-ups of the Windows build under Wine, its bare Win32 window and the
    Linux programs, in a fresh Wine prefix whose server stays up for the whole run."""
    wine = shutil.which("wine")
    if wine is None:
        return None
    prefix = tempfile.mkdtemp(prefix="envelope-wine-")
    env = dict(os.environ, WINEPREFIX=prefix, WINEDEBUG="-all")
    try:
        subprocess.run(["wineboot", "--init"], env=env, stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True,
                       timeout=300)
        server = subprocess.Popen(["wineserver", "--persistent", "--foreground"], env=env,
                                  stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)
        game_exe = os.path.join(win32_build, "tavorin.exe")
        bare_exe = os.path.join(win32_build, "bench", "bare_win32_window.exe")
        # One start of each before the measured ones: Wine loads its own DLLs for the first time.
        for exe, picture in ((bare_exe, bare_green), (game_exe, board)):
            startup_ms([wine, exe], picture, env)
        figures = alternate([
            ("wine game", lambda i: startup_ms([wine, game_exe], board, env)),
            ("wine bare", lambda i: startup_ms([wine, bare_exe], bare_green, env)),
            ("game", lambda i: startup_ms([native], board)),
            ("bare", lambda i: startup_ms([bare], bare_green)),
        ], WINE_ROUNDS)
        subprocess.run(["wineserver", "--kill"], env=env, stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        server.wait(timeout=10)
        return figures
    finally:
        shutil.rmtree(prefix, ignore_errors=True)


def main():
    others = os.sched_getaffinity(0) - {PAUSE_CPU}
    if others:
        os.sched_setaffinity(0, others)
    build = os.path.abspath(sys.argv[1])
    win32_build = os.path.abspath(sys.argv[2]) if len(sys.argv) > 2 else None
    game = os.path.join(build, "tavorin")
    bare = os.path.join(build, "bench", "bare_sdl_window")
    pauses = os.path.join(build, "bench", "twenty_pauses")
    bare_green = bytes((0, 255, 0, 0)) * (CLIENT[2] * CLIENT[3])
    # The pad byte of a capture is whatever the server keeps there: take it from the screen.
    proc, _ = start([bare])
    begun = time.monotonic()
    while screen_cleared():
        deadline_passed(begun, "the bare window", proc)
        time.sleep(0.001)
    bare_green, _ = wait_until_settled(0, 0, CLIENT[2], CLIENT[3], proc, "the bare window")
    stop(proc)
    if any(rgb(bare_green, CLIENT[2], x, y) != GREEN for x in (0, CLIENT[2] - 1)
           for y in (0, CLIENT[3] - 1)):
        sys.exit("envelope: the bare window is not green all over")

    with tempfile.TemporaryDirectory() as tmp:
        warm_cache = os.path.join(tmp, "warm")
        os.mkdir(warm_cache)
        # The run that captures the finished board also gives the warm cache its chance to fill.
        board = board_reference(game, dict(os.environ, XDG_CACHE_HOME=warm_cache))

        def cold(i):
            path = os.path.join(tmp, f"cold{i}")
            os.mkdir(path)
            return dict(os.environ, XDG_CACHE_HOME=path)

        warm = dict(os.environ, XDG_CACHE_HOME=warm_cache)
        startup = alternate([
            ("bare", lambda i: startup_ms([bare], bare_green, warm)),
            ("cold", lambda i: startup_ms([game], board, cold(i))),
            ("warm", lambda i: startup_ms([game], board, warm)),
        ], STARTUP_ROUNDS)
        cold_wrote_cache = any(
            os.listdir(os.path.join(tmp, f"cold{i}")) for i in range(STARTUP_ROUNDS))

    # Two timings of the pauses a round, one either side of the answer: the speed of a busy
    # loop on a shared machine changes from one process to the next.
    answer = alternate([
        ("answer", lambda i: answer_ms(game, board)),
        ("pauses", lambda i: twenty_pauses_ms(pauses)),
        ("pauses after", lambda i: twenty_pauses_ms(pauses)),
    ], ANSWER_ROUNDS)
    # Each answer against the mean of its own round's two timings of the pauses.
    answer_ratios = [a / ((p + q) / 2) for a, p, q in
                     zip(answer["answer"], answer["pauses"], answer["pauses after"])]
    answer["pauses"] += answer.pop("pauses after")

    game_cpu, game_rss = idle_and_memory([game])
    bare_cpu, bare_rss = idle_and_memory([bare])
    game_peak = statistics.median(whole_game_peak_kib(game, board) for _ in range(WHOLE_GAMES))

    wine = wine_startups(win32_build, game, bare, board, bare_green) if win32_build else None

    present = subprocess.run([bare, "--present", "200"], stdin=subprocess.DEVNULL,
                             stdout=subprocess.PIPE, check=True, text=True)
    bare_present_us = float(present.stdout.strip())
    begun = time.monotonic()
    while not screen_cleared():
        deadline_passed(begun, "the bare window to go")
        time.sleep(0.001)
    stone = benchmarks(os.path.join(build, "bench", "board_bench"),
                       "BM_StoneDrawnAndShown")["BM_StoneDrawnAndShown"]
    label = benchmarks(os.path.join(build, "bench", "gui_label_bench"), "BM_Label")

    bare_ms = statistics.median(startup["bare"])
    paired = lambda values, references: [v / r for v, r in zip(values, references)]
    answer_median = statistics.median(answer["answer"])
    pauses_median = statistics.median(answer["pauses"])
    mib = lambda kib: kib / 1024.0
    rows = []
    for name, key in (("cold", "cold"), ("warm", "warm")):
        ms = statistics.median(startup[key])
        ratios = paired(startup[key], startup["bare"])
        rows.append((f"Start-up to the first board picture, {name} font cache",
                     f"{spread(startup[key])} ms", f"{spread(startup['bare'])} ms bare window",
                     f"≤ {STARTUP_GOAL:.2f} ×", f"{ms / bare_ms:.2f} × ({spread(ratios, 2)})",
                     statistics.median(ratios) <= STARTUP_GOAL))
    rows += [
        ("Answer to a click on the screen, press to last change", f"{spread(answer['answer'], 1)} ms",
         f"{spread(answer['pauses'], 1)} ms its 20 pauses", f"≤ {ANSWER_GOAL:.2f} ×",
         f"{answer_median / pauses_median:.3f} × ({spread(answer_ratios, 3)})",
         statistics.median(answer_ratios) <= ANSWER_GOAL),
        ("One stone drawn and shown (board_bench)", f"{stone:.0f} µs",
         f"{bare_present_us:.0f} µs bare full-window fill + present", f"≤ {STONE_GOAL_US} µs", "",
         stone <= STONE_GOAL_US),
        (f"CPU time over {IDLE_SECONDS} idle seconds", f"{game_cpu:.2f} s",
         f"{bare_cpu:.2f} s bare window", "0.00 s", "", game_cpu < 0.005),
        ("Peak resident memory (VmHWM) at start-up", f"{mib(game_rss):.1f} MiB",
         f"{mib(bare_rss):.1f} MiB bare window", f"≤ {START_MEMORY_GOAL:.0f} MiB", "",
         mib(game_rss) <= START_MEMORY_GOAL),
        ("Peak resident memory (VmHWM) after a whole game", f"{mib(game_peak):.1f} MiB", "",
         f"≤ {GAME_MEMORY_GOAL:.0f} MiB", "", mib(game_peak) <= GAME_MEMORY_GOAL),
        ("Label redraw, one line", f"{label['BM_LabelOneLine']:.0f} µs", "", "", "", None),
        ("Label redraw, two lines", f"{label['BM_LabelTwoLines']:.0f} µs", "", "", "", None),
    ]
    if wine is not None:
        wine_game = statistics.median(wine["wine game"])
        wine_bare = statistics.median(wine["wine bare"])
        rows += [
            ("Start-up under Wine, tavorin.exe", f"{spread(wine['wine game'])} ms",
             f"{spread(wine['wine bare'])} ms bare Win32 window under Wine", "",
             f"{wine_game / wine_bare:.2f} ×", None),
            ("Start-up in the same rounds, Linux build", f"{spread(wine['game'])} ms",
             f"{spread(wine['bare'])} ms bare SDL2 window", "",
             f"{statistics.median(wine['game']) / statistics.median(wine['bare']):.2f} ×", None),
        ]
    print("| Measure | Tavorin | Reference | Goal | Ratio | Met |")
    print("|---|---|---|---|---|---|")
    for name, value, ref, goal, ratio, met in rows:
        mark = "" if met is None else ("yes" if met else "**no**")
        print(f"| {name} | {value} | {ref} | {goal} | {ratio} | {mark} |")
    print()
    print("Medians with the range of the runs in brackets. Ratio: of the medians, and in brackets "
          "the median and range of the ratios round by round (each run against its reference in "
          "the same round), which the goal is judged by: the speed of the machine drifts from "
          "round to round.")
    print(f"Start-up: {STARTUP_ROUNDS} alternating "
          f"rounds of the three; the answer: {ANSWER_ROUNDS} rounds of a fresh game's answer and "
          f"twice twenty_pauses, on one processor; after a whole game: the median of {WHOLE_GAMES} games"
          + (f"; Wine: {WINE_ROUNDS} rounds of the four after one unmeasured start of each "
             "Windows program, with a persistent wineserver" if wine is not None else "")
          + ". Cold runs wrote a fontconfig cache: "
          f"{'yes' if cold_wrote_cache else 'no'}. Benchmarks: median of 5 repetitions, "
          "SDL x11 driver on the same Xvfb.")
    if wine is not None:
        print()
        print(f"Wine's own start, the bare Win32 window, is {wine_bare:.0f} of the "
              f"{wine_game:.0f} ms that tavorin.exe takes ({100 * wine_bare / wine_game:.0f} %).")


if __name__ == "__main__":
    main()
