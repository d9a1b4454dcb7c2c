"""When the desktop fails the program says so in one clear line: a display that cannot be
opened and an X server that goes away during the game end it with a failure status (and no
hang). When the desktop cannot draw text (no font, a font damaged in place, a text library that
cannot be loaded) the line says why, the result still shows in the game-over label in the
platform's own font, and the game plays to its end and closes with 0."""

import contextlib
import os
import shutil
import struct
import subprocess
import tempfile
import time

from desk import (Desk, Failure, GREEN, Skipped, check, describe_status, main, poll,
                  save_failure_picture)

import games
from watch import press_and_watch, square_pixel

EXIT_TIMEOUT = 15


def lines(text):
    return [line for line in text.splitlines() if line.strip()]


# (what, environment changes; None removes the variable)
NO_DISPLAY_CASES = [
    ("DISPLAY=:99999", {"DISPLAY": ":99999"}),
    ("no DISPLAY", {"DISPLAY": None, "WAYLAND_DISPLAY": None, "XDG_RUNTIME_DIR": None}),
    ("an empty DISPLAY", {"DISPLAY": "", "WAYLAND_DISPLAY": None, "XDG_RUNTIME_DIR": None}),
]


def no_display(binary):
    for what, changes in NO_DISPLAY_CASES:
        env = dict(os.environ)
        for name, value in changes.items():
            if value is None:
                env.pop(name, None)
            else:
                env[name] = value
        try:
            run = subprocess.run([binary], env=env, stdin=subprocess.DEVNULL, capture_output=True,
                                 text=True, timeout=EXIT_TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure(f"with {what} the program did not end within {EXIT_TIMEOUT} s")
        said = lines(run.stderr)
        check(run.returncode > 0, f"with {what}: {describe_status(run.returncode)}")
        check(len(said) == 1, f"with {what} stderr has {len(said)} lines: {said}")
        check("display" in said[0].lower(),
              f"with {what} the line does not name the display: {said[0]}")
        print(f"{what}: status {run.returncode}, \"{said[0]}\"")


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


# The label in the game-over window's client area: x, y, width, height.
LABEL = (4, 4, 296, 68)


def dark(rgb):
    return all(channel < 96 for channel in rgb)


def label_ink(shot):
    """The label's dark pixels, (x, y) from its top left."""
    lx, ly, width, height = LABEL
    return frozenset((x, y) for y in range(height) for x in range(width)
                     if dark(shot.rgb(lx + x, ly + y)))


@contextlib.contextmanager
def environment(changes):
    """Sets the environment variables for the programs started inside, and puts them back."""
    saved = {name: os.environ.get(name) for name in changes}
    os.environ.update(changes)
    try:
        yield
    finally:
        for name, value in saved.items():
            if value is None:
                del os.environ[name]
            else:
                os.environ[name] = value


def write_config(path, font_dir=None, cache_dir=None):
    with open(path, "w") as out:
        out.write('<?xml version="1.0"?>\n<fontconfig>\n')
        if font_dir:
            out.write(f"<dir>{font_dir}</dir>\n<cachedir>{cache_dir}</cachedir>\n")
        out.write("</fontconfig>\n")


def truncate(path):
    with open(path, "r+b") as font:
        font.truncate(4096)


def blank_outlines(path):
    """Zeroes the glyph outlines ('glyf'): the file still opens and draws nothing."""
    with open(path, "r+b") as font:
        header = font.read(12)
        tables = struct.unpack(">H", header[4:6])[0]
        for _ in range(tables):
            tag, _, offset, length = struct.unpack(">4sIII", font.read(16))
            if tag == b"glyf":
                font.seek(offset)
                font.write(bytes(length))
                return
    raise Failure(f"{path} has no glyph outlines to damage")


def damaged_font_config(workdir, name, damage):
    """A fontconfig setup whose one font, DejaVu Sans, is damaged in place after its cache was
    built: fontconfig still lists it. Returns the configuration file."""
    base = os.path.join(workdir, name)
    fonts, cache = os.path.join(base, "fonts"), os.path.join(base, "cache")
    os.makedirs(fonts)
    found = subprocess.run(["fc-match", "-f", "%{file}", "DejaVu Sans"], capture_output=True,
                           text=True, check=True).stdout
    if not found.endswith("DejaVuSans.ttf"):
        raise Skipped(f"DejaVu Sans is not installed (fc-match gives {found!r})")
    font = os.path.join(fonts, "DejaVuSans.ttf")
    shutil.copyfile(found, font)
    config = os.path.join(base, "fonts.conf")
    write_config(config, fonts, cache)
    with environment({"FONTCONFIG_FILE": config}):
        subprocess.run(["fc-cache", "-f"], check=True, capture_output=True)
        # The cache holds while the directory looks unchanged.
        kept = os.stat(fonts)
        damage(font)
        os.utime(fonts, ns=(kept.st_atime_ns, kept.st_mtime_ns))
        listed = subprocess.run(["fc-list", ":", "file"], capture_output=True, text=True,
                                check=True).stdout
    check(font in listed, f"fontconfig no longer lists the damaged font: {listed!r}")
    return config


def broken_library_dir(workdir, soname):
    """A directory holding a file of the library's name that the dynamic loader cannot load."""
    base = os.path.join(workdir, "broken-" + soname)
    os.makedirs(base)
    open(os.path.join(base, soname), "w").close()
    return base


def result_without_font(binary, workdir, name, changes, reason):
    """Plays a game that white wins with the environment changed so that the desktop cannot draw
    text. The result must still show in the label, the game go on and end as always, and stderr
    say why in one line naming `reason`. Returns the label's dark pixels."""
    err_path = os.path.join(workdir, name + ".err")
    with environment(changes), open(err_path, "w") as err, Desk(binary, stderr=err) as desk:
        board = desk.wait_window("Tavorin", viewable=True)
        desk.wait_pixel(board, *square_pixel(11), GREEN)
        for black, white in games.WHITE_WINS:
            press_and_watch(desk, board, [square_pixel(black)], [square_pixel(white or black)])
        window = poll(lambda: next((w for w in desk.find_windows("GameOver")
                                    if desk.is_viewable(w)), None), 10, "the game-over window")
        try:
            ink = poll(lambda: label_ink(desk.capture_client(window)), 10,
                       f"with {name}, text in the game-over label")
        except Failure:
            save_failure_picture(desk, window, name)
            raise
        desk.check_running(f"with {name}, after the end")
        desk.close_ends_program(board)
    with open(err_path) as f:
        said = lines(f.read())
    check(len(said) == 1, f"with {name} stderr has {len(said)} lines, not one: {said}")
    check(said[0].startswith("Tavorin: no font for label text (") and reason in said[0],
          f"with {name} the line does not say \"{reason}\": {said[0]}")

    xs = [x for x, _ in ink]
    ys = [y for _, y in ink]
    width, height = max(xs) - min(xs) + 1, max(ys) - min(ys) + 1
    left, right = min(xs), LABEL[2] - 1 - max(xs)
    check(150 <= width and 10 <= height <= 24 and abs(left - right) <= 3,
          f"with {name} the label's dark pixels span {width} x {height} from ({left}, {min(ys)}): "
          "not a line of text centred in it")
    print(f"{name}: \"{said[0]}\"; text {width} x {height} px in the label")
    return ink


def results_without_font(binary, workdir):
    empty = os.path.join(workdir, "empty-fonts.conf")
    write_config(empty)
    cases = [
        ("no font", {"FONTCONFIG_FILE": empty}, "fontconfig found none"),
        ("a truncated font", {"FONTCONFIG_FILE": damaged_font_config(workdir, "truncated",
                                                                     truncate)},
         "DejaVuSans.ttf"),
        ("a font without outlines", {"FONTCONFIG_FILE": damaged_font_config(
            workdir, "outlines", blank_outlines)}, "draws nothing"),
        ("no text library", {"LD_LIBRARY_PATH": broken_library_dir(
            workdir, "libSDL2_ttf-2.0.so.0")}, "libSDL2_ttf-2.0.so.0"),
    ]
    inks = {name: result_without_font(binary, workdir, name, changes, reason)
            for name, changes, reason in cases}
    first = cases[0][0]
    for name, ink in inks.items():
        check(ink == inks[first],
              f"the result is drawn differently with {name} than with {first}: "
              f"{len(ink ^ inks[first])} pixels differ")


def test(binary):
    no_display(binary)
    with tempfile.TemporaryDirectory() as workdir:
        display_lost(binary, workdir)
        results_without_font(binary, workdir)


if __name__ == "__main__":
    main(test)
