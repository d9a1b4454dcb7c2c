"""SIGTERM and SIGINT end the program with status 0, at rest, while the computer answers and
with the game-over window shown; the process is gone and no window of it is left behind."""

import os
import signal

from desk import Desk, GREEN, check, describe_status, main, poll

import games
from watch import press_and_watch, square_pixel
from xwindows import program_windows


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
    for black, white in games.WHITE_WINS:
        press_and_watch(desk, board, [square_pixel(black)],
                        [square_pixel(white)] if white else [square_pixel(black)])
    poll(lambda: any(desk.is_viewable(w) for w in desk.find_windows("GameOver")), 10,
         "the game-over window")


CASES = [
    (signal.SIGTERM, "at rest", at_rest),
    (signal.SIGINT, "at rest", at_rest),
    (signal.SIGTERM, "while the computer answers", while_answering),
    (signal.SIGINT, "while the computer answers", while_answering),
    (signal.SIGTERM, "with the game-over window shown", after_the_end),
]


def test(binary):
    check(not program_windows(), f"windows of the program before it started: {program_windows()}")
    for sig, when, prepare in CASES:
        what = f"{sig.name} {when}"
        with Desk(binary) as desk:
            board = desk.wait_window("Tavorin", viewable=True)
            desk.wait_pixel(board, *square_pixel(11), GREEN)
            if prepare is while_answering:
                prepare(desk, board, sig)
            else:
                prepare(desk, board)
                os.kill(desk.proc.pid, sig)
            status = desk.wait_exit()
            check(status == 0, f"{what}: the program ended with {describe_status(status)}")
            pid = desk.proc.pid
            check(not os.path.exists(f"/proc/{pid}"), f"{what}: process {pid} is still there")
            left = program_windows()
            check(not left, f"{what}: windows left behind: {left}")
        print(f"{what}: status 0, nothing left")


if __name__ == "__main__":
    main(test)
