"""Standard streams the program cannot use: closed (so that the X connection could take their
numbers), a pipe whose reader has gone, a full pipe that nobody reads. Without a usable font
the program has a line to write at the end of the game, and fontconfig may write lines of its
own. In every case the game plays, shows its result, and ends with status 0, on the close box
and on SIGTERM alike."""

import fcntl
import os
import signal
import tempfile

from desk import Desk, Failure, GREEN, check, describe_status, main

from watch import play_to_the_end, square_pixel

EMPTY_CONFIG = '<?xml version="1.0"?>\n<fontconfig></fontconfig>\n'


def closed(redirections):
    """Runs the program through a shell that closes the named descriptors first."""
    return lambda binary: (["/bin/sh", "-c", f'exec "$0" {redirections}', binary], None, [])


def broken_pipe(binary):
    reader, writer = os.pipe()
    os.close(reader)
    return [binary], writer, [writer]


def full_pipe(binary):
    """A pipe filled to the last byte and kept open, with nobody reading it."""
    reader, writer = os.pipe()
    flags = fcntl.fcntl(writer, fcntl.F_GETFL)
    fcntl.fcntl(writer, fcntl.F_SETFL, flags | os.O_NONBLOCK)
    try:
        while True:
            os.write(writer, b"x" * 4096)
    except BlockingIOError:
        pass
    try:
        while True:
            os.write(writer, b"x")
    except BlockingIOError:
        pass
    # The program gets the description as a shell would hand it over: blocking.
    fcntl.fcntl(writer, fcntl.F_SETFL, flags)
    return [binary], writer, [reader, writer]


def end_by_close_box(desk, board, what):
    desk.close(board)
    return desk.wait_exit()


def end_by_sigterm(desk, board, what):
    os.kill(desk.proc.pid, signal.SIGTERM)
    return desk.wait_exit()


BOTH = [("the close box", end_by_close_box), ("SIGTERM", end_by_sigterm)]
CLOSE_BOX = BOTH[:1]
SIGTERM = BOTH[1:]

# (what, how the program is started, fontconfig's configuration: "empty" has no fonts, "missing"
# names no file, so that fontconfig complains on stderr itself, and the endings tried). Each
# run is a whole game: the cases where the faults were seen end both ways, the others one way.
CASES = [
    ("stderr closed", closed("2>&-"), "empty", BOTH),
    ("stdout and stderr closed", closed("1>&- 2>&-"), "empty", BOTH),
    ("stdin closed", closed("0<&-"), "empty", CLOSE_BOX),
    ("stdin, stdout and stderr closed", closed("0<&- 1>&- 2>&-"), "empty", SIGTERM),
    ("stderr closed, fontconfig complaining", closed("2>&-"), "missing", CLOSE_BOX),
    ("stderr a broken pipe", broken_pipe, "empty", BOTH),
    ("stderr a full pipe nobody reads", full_pipe, "empty", BOTH),
    ("stderr a full pipe, fontconfig complaining", full_pipe, "missing", SIGTERM),
]


def run_case(binary, what, start, ending, end):
    command, stderr, ours = start(binary)
    try:
        with Desk(command[0], args=command[1:], stderr=stderr) as desk:
            board = desk.wait_window("Tavorin", viewable=True)
            desk.wait_pixel(board, *square_pixel(11), GREEN)
            play_to_the_end(desk, board, what)
            desk.check_running(f"{what}, after the end of the game")
            status = end(desk, board, what)
    finally:
        for fd in ours:
            os.close(fd)
    check(status == 0, f"{what}: {ending} ended the program with {describe_status(status)}")


def test(binary):
    failures = []
    with tempfile.TemporaryDirectory() as workdir:
        configs = {"empty": os.path.join(workdir, "fonts.conf"),
                   "missing": os.path.join(workdir, "no-such-fonts.conf")}
        with open(configs["empty"], "w") as out:
            out.write(EMPTY_CONFIG)
        saved = os.environ.get("FONTCONFIG_FILE")
        try:
            for what, start, config, endings in CASES:
                os.environ["FONTCONFIG_FILE"] = configs[config]
                for ending, end in endings:
                    try:
                        run_case(binary, what, start, ending, end)
                    except Failure as failure:
                        print(f"{what}, ending by {ending}: FAILED: {failure}")
                        failures.append(f"{what} ({ending}): {failure}")
                        continue
                    print(f"{what}: played to the end; {ending}: status 0")
        finally:
            if saved is None:
                os.environ.pop("FONTCONFIG_FILE", None)
            else:
                os.environ["FONTCONFIG_FILE"] = saved
    runs = sum(len(endings) for *_, endings in CASES)
    check(not failures, f"{len(failures)} of {runs} runs failed: " + "; ".join(failures))


if __name__ == "__main__":
    main(test)
