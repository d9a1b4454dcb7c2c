"""SIGTERM and SIGINT end the program with status 0, at rest, while the computer answers and
with the game-over window shown; no window of it is left on the X server."""

import os
import signal

from desk import Desk, Failure, GREEN, check, describe_status, main, poll

import games
from watch import play_to_the_end, press_and_watch, square_pixel

# The X server frees a client's windows once it sees the connection close, which may come a
# moment after the process has ended.
RELEASE_TIMEOUT = 5


def at_rest(desk, board):
    black, white = games.WHITE_WINS[0]
    press_and_watch(desk, board, [square_pixel(black)], [square_pixel(white)])


def while_answering(desk, board, sig):
    """Sends the signal once the computer's answer has begun to blink."""
    black, white = games.WHITE_WINS[0]
    sent = []

    def send():
        os.kill(desk.proc.pid, sig)
        sent.append(True)

    try:
        press_and_watch(desk, board, [square_pixel(black)], [square_pixel(white)], during=send)
    except Exception:
        if not sent:
            raise  # the program ending is expected once the signal went out
    check(sent, "the answer never started, so the signal was not sent")


def after_the_end(desk, board):
    play_to_the_end(desk, board, "at the end")


CASES = [
    (signal.SIGTERM, "at rest", at_rest),
    (signal.SIGINT, "at rest", at_rest),
    (signal.SIGTERM, "while the computer answers", while_answering),
    (signal.SIGINT, "while the computer answers", while_answering),
    (signal.SIGTERM, "with the game-over window shown", after_the_end),
]


def windows_left(desk, ours):
    """The windows of the program that the X server still holds: those seen while it ran, and
    any other that names its process."""
    pid = desk.proc.pid
    left = {win.id: win for win in desk.windows_of(pid)}
    # An id that names another process now belongs to a newer client.
    left.update({win.id: win for win in ours
                 if desk.exists(win) and desk.window_pid(win) in (None, pid)})
    return [desk.describe(win) for win in left.values()]


def test(binary):
    for sig, when, prepare in CASES:
        what = f"{sig.name} {when}"
        with Desk(binary) as desk:
            board = desk.wait_window("Tavorin", viewable=True)
            desk.wait_pixel(board, *square_pixel(11), GREEN)
            # The look-up by process must find the windows, or the check at the end means nothing.
            # The game-over window reaches the X server when it is first shown.
            ours = desk.windows_of(desk.proc.pid)
            titles = {desk.window_name(win) for win in ours}
            check("Tavorin" in titles,
                  f"{what}: the windows of process {desk.proc.pid} are {sorted(map(str, titles))}")
            if prepare is while_answering:
                prepare(desk, board, sig)
            else:
                prepare(desk, board)
                ours += desk.windows_of(desk.proc.pid)
                titles = {desk.window_name(win) for win in ours}
                check(prepare is not after_the_end or "GameOver" in titles,
                      f"{what}: the windows of process {desk.proc.pid} are "
                      f"{sorted(map(str, titles))}")
                os.kill(desk.proc.pid, sig)
            status = desk.wait_exit()
            check(status == 0, f"{what}: the program ended with {describe_status(status)}")
            try:
                poll(lambda: not windows_left(desk, ours), RELEASE_TIMEOUT,
                     "the X server to release the program's windows")
            except Failure:
                raise Failure(f"{what}: left behind on the X server: "
                              f"{', '.join(windows_left(desk, ours))}") from None
        print(f"{what}: status 0, no window left")


if __name__ == "__main__":
    main(test)
