"""Measures the real program from outside on $DISPLAY (an X server with no window manager), next
to the bare SDL2 window, and prints one table. Run by bench/envelope.sh.

Usage: python3 envelope_probe.py BUILD_DIR

- Start-up: from just before exec until a root-window capture of the client area shows the whole
  first picture: for the game the board as it stands once drawn (captured once beforehand and
  checked), for the bare window its fill colour everywhere. Cold: an empty fontconfig cache
  directory (XDG_CACHE_HOME); warm: one that an earlier run has filled.
- Idle CPU: utime + stime from /proc/PID/stat over 10 seconds with no input.
- Peak RSS: VmHWM from /proc/PID/status after those 10 seconds.
- The drawing costs come from the Google Benchmark programs, run on this display (x11 driver).
"""

import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

from Xlib import X, display as xdisplay

CLIENT = (200, 100, 551, 457)  # the board's client area on a screen with no window manager
GREEN = (0, 255, 0)
BLUE = (0, 0, 255)
LINE_X = [69, 138, 206, 275, 344, 412, 481]
LINE_Y = [57, 114, 171, 228, 285, 342, 399]
RUNS = 11
IDLE_SECONDS = 10
TIMEOUT = 30.0

d = xdisplay.Display()
root = d.screen().root


def capture():
    x, y, w, h = CLIENT
    return root.get_image(x, y, w, h, X.ZPixmap, 0xFFFFFFFF).data


def rgb(data, x, y):
    """The RGB of a captured pixel; a 24-bit screen stores them as B, G, R, pad."""
    i = (y * CLIENT[2] + x) * 4
    return data[i + 2], data[i + 1], data[i]


def wait_for(predicate, proc, what):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        if proc is not None and proc.poll() is not None:
            sys.exit(f"envelope: the program ended while waiting for {what}")
        data = capture()
        if predicate(data):
            return time.monotonic()
        time.sleep(0.001)
    sys.exit(f"envelope: timed out waiting for {what}")


def start(argv, env=None):
    t0 = time.monotonic()
    proc = subprocess.Popen(argv, stdin=subprocess.DEVNULL, env=env)
    return proc, t0


def stop(proc):
    proc.terminate()
    try:
        proc.wait(timeout=5)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()
    # The next run starts from an empty screen.
    wait_for(lambda data: rgb(data, 10, 10) != GREEN, None, "the window to go")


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
    centres_green = all(rgb(data, x + 30, y + 25) == GREEN for x in LINE_X for y in LINE_Y)
    lines_blue = all(rgb(data, x, 200) == BLUE for x in LINE_X) and all(
        rgb(data, 100, y) == BLUE for y in LINE_Y)
    return centres_green and lines_blue


def board_reference(game, env):
    """The board's finished first picture: what the client area shows once it stops changing."""
    proc, _ = start([game], env)
    wait_for(looks_like_board, proc, "the board")
    last, since = capture(), time.monotonic()
    while time.monotonic() - since < 1.0:
        time.sleep(0.05)
        now = capture()
        if now != last:
            last, since = now, time.monotonic()
    stop(proc)
    if not looks_like_board(last):
        sys.exit("envelope: the settled board does not look like the board")
    return last


def startup_ms(argv, done, env):
    proc, t0 = start(argv, env)
    t1 = wait_for(done, proc, "the first picture")
    stop(proc)
    return (t1 - t0) * 1000.0


def idle_and_memory(argv):
    proc, _ = start(argv)
    wait_for(lambda data: rgb(data, 10, 10) == GREEN, proc, "the window")
    time.sleep(0.5)
    before = cpu_seconds(proc.pid)
    time.sleep(IDLE_SECONDS)
    used = cpu_seconds(proc.pid) - before
    rss = peak_rss_kib(proc.pid)
    stop(proc)
    return used, rss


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


def main():
    build = os.path.abspath(sys.argv[1])
    game = os.path.join(build, "tavorin")
    bare = os.path.join(build, "bench", "bare_sdl_window")

    bare_done = lambda data: all(rgb(data, x, y) == GREEN for x in range(0, CLIENT[2], 5)
                                 for y in range(0, CLIENT[3], 5)) and rgb(
                                     data, CLIENT[2] - 1, CLIENT[3] - 1) == GREEN

    with tempfile.TemporaryDirectory() as tmp:
        warm_cache = os.path.join(tmp, "warm")
        os.mkdir(warm_cache)
        # The first run, which captures the finished board, also fills the warm cache.
        reference = board_reference(game, dict(os.environ, XDG_CACHE_HOME=warm_cache))
        board_done = lambda data: data == reference

        def cold(i):
            path = os.path.join(tmp, f"cold{i}")
            os.mkdir(path)
            return dict(os.environ, XDG_CACHE_HOME=path)

        def warm(i):
            return dict(os.environ, XDG_CACHE_HOME=warm_cache)

        # Interleaved, so that a busy moment of the machine does not fall on one of them alone.
        bare_runs, cold_runs, warm_runs = [], [], []
        for i in range(RUNS):
            bare_runs.append(startup_ms([bare], bare_done, warm(i)))
            cold_runs.append(startup_ms([game], board_done, cold(i)))
            warm_runs.append(startup_ms([game], board_done, warm(i)))
        bare_ms, cold_ms, warm_ms = (statistics.median(r) for r in (bare_runs, cold_runs, warm_runs))
        cold_wrote_cache = any(os.listdir(os.path.join(tmp, f"cold{i}")) for i in range(RUNS))

    game_cpu, game_rss = idle_and_memory([game])
    bare_cpu, bare_rss = idle_and_memory([bare])
    present = subprocess.run([bare, "--present", "200"], stdin=subprocess.DEVNULL,
                             stdout=subprocess.PIPE, check=True, text=True)
    bare_present_us = float(present.stdout.strip())
    stop_screen = lambda data: rgb(data, 10, 10) != GREEN
    wait_for(stop_screen, None, "the bare window to go")

    board = benchmarks(os.path.join(build, "bench", "board_bench"),
                       "BM_StoneDrawnAndShown|BM_AnswerToClick|BM_TwentyPauses")
    label = benchmarks(os.path.join(build, "bench", "gui_label_bench"), "BM_Label")

    stone = board["BM_StoneDrawnAndShown"]
    answer = board["BM_AnswerToClick"] / 1000.0
    pauses = board["BM_TwentyPauses"] / 1000.0

    rows = [
        ("Start-up to the first board picture, cold font cache", f"{cold_ms:.0f} ms",
         f"{bare_ms:.0f} ms bare window", f"≤ {1.2 * bare_ms:.0f} ms (1.2 ×)",
         cold_ms <= 1.2 * bare_ms),
        ("Start-up to the first board picture, warm font cache", f"{warm_ms:.0f} ms",
         f"{bare_ms:.0f} ms bare window", f"≤ {1.2 * bare_ms:.0f} ms (1.2 ×)",
         warm_ms <= 1.2 * bare_ms),
        (f"CPU time over {IDLE_SECONDS} idle seconds", f"{game_cpu:.2f} s",
         f"{bare_cpu:.2f} s bare window", "0.00 s", game_cpu < 0.005),
        ("Peak resident memory (VmHWM)", f"{game_rss / 1024:.1f} MiB",
         f"{bare_rss / 1024:.1f} MiB bare window", "< 20 MiB", game_rss < 20 * 1024),
        ("One stone drawn and shown", f"{stone:.0f} µs",
         f"{bare_present_us:.0f} µs bare full-window fill + present", "", None),
        ("Answer to a click (search, 10 blinks, checks)", f"{answer:.1f} ms",
         f"{pauses:.1f} ms its 20 pauses alone", f"≤ {1.1 * pauses:.1f} ms (1.1 ×)",
         answer <= 1.1 * pauses),
        ("Label redraw, one line", f"{label['BM_LabelOneLine']:.0f} µs", "", "", None),
        ("Label redraw, two lines", f"{label['BM_LabelTwoLines']:.0f} µs", "", "", None),
    ]
    print("| Measure | Tavorin | Reference | Goal | Met |")
    print("|---|---|---|---|---|")
    for name, value, ref, goal, met in rows:
        mark = "" if met is None else ("yes" if met else "**no**")
        print(f"| {name} | {value} | {ref} | {goal} | {mark} |")
    print()
    print(f"Start-up: median of {RUNS} runs each, from exec to the complete picture on the screen "
          f"(polled root-window captures). Cold runs wrote a fontconfig cache: "
          f"{'yes' if cold_wrote_cache else 'no'}. Benchmarks: median of 5 repetitions, "
          "SDL x11 driver on the same Xvfb.")


if __name__ == "__main__":
    main()
