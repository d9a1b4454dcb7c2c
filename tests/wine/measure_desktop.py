"""Measures a desktop build of the game from outside, the same way for the Linux program and for
tavorin.exe under Wine: start-up to the first complete picture, one black stone from the press
to its last pixel on the screen, and the CPU time used while idle for 10 s.

Usage: python3 measure_desktop.py COMMAND... (e.g. `build/tavorin` or `wine build-win32/tavorin.exe`)
with DISPLAY set to an X server without a window manager; prints one line per figure. The figures
are seen through screen captures, so they include a millisecond or so of polling; the press is
made through the XTEST extension at a known moment.
"""

import os
import subprocess
import sys
import time

from Xlib import X, display as xdisplay
from Xlib.ext import xtest

BOARD = (200, 100)
LAST_LINE_PIXEL = (548, 57)   # the end of the last line drawn, the top inner line
SQUARE_MID = (34, 28)
STONE_PRESS = (241, 256)      # square (4, 4)
STONE_TOP = (241, 234)        # inside the last disc of the stone, drawn last
IDLE_SECONDS = 10.0


def rgb_at(root, x, y):
    image = root.get_image(BOARD[0] + x, BOARD[1] + y, 1, 1, X.ZPixmap, 0xFFFFFFFF)
    b, g, r = image.data[0], image.data[1], image.data[2]
    return r, g, b


def wait_for(predicate, timeout=60.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if predicate():
            return time.monotonic()
        time.sleep(0.001)
    raise SystemExit("timed out")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def wine_pids(program):
    """Wine's own processes (server, services, devices) besides the program."""
    result = subprocess.run(["pgrep", "-x", "wineserver(64)?|.*\\.exe"], capture_output=True,
                            text=True)
    return [int(p) for p in result.stdout.split() if int(p) != program]


def press(d, x, y):
    xtest.fake_input(d, X.MotionNotify, x=x, y=y)
    d.sync()
    pressed = time.monotonic()
    xtest.fake_input(d, X.ButtonPress, 1)
    xtest.fake_input(d, X.ButtonRelease, 1)
    d.sync()
    return pressed


def main():
    command = sys.argv[1:]
    d = xdisplay.Display()
    root = d.screen().root
    log = open(os.devnull, "wb")
    xtest.fake_input(d, X.MotionNotify, x=0, y=0)
    d.sync()

    started = time.monotonic()
    proc = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=log, stderr=log)
    try:
        drawn = wait_for(lambda: rgb_at(root, *LAST_LINE_PIXEL) == (0, 0, 255) and
                         rgb_at(root, *SQUARE_MID) == (0, 255, 0))
        print(f"start-up to the first complete picture: {(drawn - started) * 1000:.0f} ms")
        time.sleep(1.0)

        pressed = press(d, BOARD[0] + STONE_PRESS[0], BOARD[1] + STONE_PRESS[1])
        stone = wait_for(lambda: rgb_at(root, *STONE_TOP) == (0, 0, 0))
        print(f"one stone, press to its last pixel: {(stone - pressed) * 1000:.1f} ms")

        time.sleep(3.0)  # the computer's answer and its blinking are over
        helpers = wine_pids(proc.pid) if command[0].endswith("wine") else []
        program_before = cpu_seconds(proc.pid)
        helpers_before = sum(cpu_seconds(p) for p in helpers)
        time.sleep(IDLE_SECONDS)
        program = cpu_seconds(proc.pid) - program_before
        print(f"idle CPU over {IDLE_SECONDS:.0f} s: {program:.2f} s")
        if helpers:
            spent = sum(cpu_seconds(p) for p in helpers) - helpers_before
            print(f"  and Wine's own {len(helpers)} processes meanwhile: {spent:.2f} s")
    finally:
        proc.kill()
        proc.wait()


if __name__ == "__main__":
    main()
