"""When the desktop fails the program says so in one clear line: a display that cannot be
opened and an X server that goes away during the game end it with a failure status (and no
hang); a missing font is reported, and the game still plays to its end and closes with 0."""

import os
import subprocess
import tempfile
import time

from desk import Desk, Failure, GREEN, check, describe_status, main, poll

import games
from watch import press_and_watch, square_pixel

EXIT_TIMEOUT = 15


def lines(text):
    return [line for line in text.splitlines() if line.strip()]


def no_display(binary):
    env = dict(os.environ, DISPLAY=":99999")
    try:
        run = subprocess.run([binary], env=env, stdin=subprocess.DEVNULL, capture_output=True,
                             text=True, timeout=EXIT_TIMEOUT)
    except subprocess.TimeoutExpired:
        raise Failure(f"with DISPLAY=:99999 the program did not end within {EXIT_TIMEOUT} s")
    said = lines(run.stderr)
    check(run.returncode > 0, f"with DISPLAY=:99999: {describe_status(run.returncode)}")
    check(len(said) == 1, f"with DISPLAY=:99999 stderr has {len(said)} lines: {said}")
    check("display" in said[0].lower(), f"the line does not name the display: {said[0]}")
    print(f"no display: status {run.returncode}, \"{said[0]}\"")


def private_xvfb(workdir):
    """Starts an Xvfb of its own; returns (process, display name)."""
    number_file = os.path.join(workdir, "display")
    with open(number_file, "w") as out:
        server = subprocess.Popen(["Xvfb", "-displayfd", str(out.fileno()), "-screen", "0",
                                   "1024x768x24", "-nolisten", "tcp", "-noreset"],
                                  pass_fds=(out.fileno(),), stdin=subprocess.DEVNULL,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        with open(number_file) as f:
            number = f.read().strip()
        if number:
            return server, f":{number}"
        check(server.poll() is None, "the private Xvfb did not start")
        time.sleep(0.05)
    server.kill()
    raise Failure("the private Xvfb gave no display number")


def display_lost(binary, workdir):
    server, name = private_xvfb(workdir)
    saved = os.environ["DISPLAY"]
    err_path = os.path.join(workdir, "lost.err")
    desk = None
    try:
        os.environ["DISPLAY"] = name
        with open(err_path, "w") as err:
            desk = Desk(binary, stderr=err).__enter__()
        board = desk.wait_window("Tavorin", viewable=True)
        desk.wait_pixel(board, *square_pixel(11), GREEN)
        black, white = games.BLACK_WINS[0]
        press_and_watch(desk, board, [square_pixel(black)], [square_pixel(white)])
        server.kill()
        server.wait()
        status = desk.wait_exit(EXIT_TIMEOUT)
    finally:
        os.environ["DISPLAY"] = saved
        if server.poll() is None:
            server.kill()
            server.wait()
        if desk is not None:
            desk.kill()
            try:
                desk.d.close()
            except Exception:  # the connection died with its server
                pass
    with open(err_path) as f:
        said = lines(f.read())
    check(status > 0, f"after the X server went away: {describe_status(status)}")
    check(len(said) == 1, f"after the X server went away stderr has {len(said)} lines: {said}")
    print(f"display lost: status {status}, \"{said[0]}\"")


def missing_font(binary, workdir):
    config = os.path.join(workdir, "fonts.conf")
    with open(config, "w") as out:
        out.write('<?xml version="1.0"?>\n<fontconfig></fontconfig>\n')
    err_path = os.path.join(workdir, "font.err")
    saved = os.environ.get("FONTCONFIG_FILE")
    os.environ["FONTCONFIG_FILE"] = config
    try:
        with open(err_path, "w") as err, Desk(binary, stderr=err) as desk:
            board = desk.wait_window("Tavorin", viewable=True)
            desk.wait_pixel(board, *square_pixel(11), GREEN)
            for black, white in games.WHITE_WINS:
                press_and_watch(desk, board, [square_pixel(black)],
                                [square_pixel(white or black)])
            window = poll(lambda: next((w for w in desk.find_windows("GameOver")
                                        if desk.is_viewable(w)), None), 10,
                          "the game-over window")
            # The label still draws its light grey background.
            poll(lambda: all(desk.capture_client(window).rgb(x, y) == (192, 192, 192)
                             for x, y in [(1, 1), (10, 10), (150, 40), (290, 70)]), 10,
                 "the game-over window's grey background")
            desk.check_running("without a font, after the end")
            desk.close_ends_program(board)
    finally:
        if saved is None:
            del os.environ["FONTCONFIG_FILE"]
        else:
            os.environ["FONTCONFIG_FILE"] = saved
    with open(err_path) as f:
        said = lines(f.read())
    about_font = [line for line in said if "font" in line.lower()]
    check(len(about_font) == 1, f"without a font stderr says about it: {said}")
    print(f"missing font: \"{about_font[0]}\"")


def test(binary):
    no_display(binary)
    with tempfile.TemporaryDirectory() as workdir:
        display_lost(binary, workdir)
        missing_font(binary, workdir)


if __name__ == "__main__":
    main(test)
