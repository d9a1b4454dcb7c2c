"""Drives the real Tavorin program in a running X server for the desktop tests.

Each test script is run as `python3 test_x.py <path to tavorin>` with DISPLAY set. It starts the
program, finds its windows by name, reads pixels off the screen, presses the mouse with xdotool
(a real press at a client-relative pixel) and closes windows the way a window manager's close box
does: with a WM_DELETE_WINDOW client message.
"""

import os
import signal
import subprocess
import sys
import tempfile
import time

from Xlib import X, Xatom, display as xdisplay, error as xerror
from Xlib.protocol import event as xevent

# Generous limits: the tests poll and return as soon as the condition holds.
START_TIMEOUT = 30.0
DRAW_TIMEOUT = 20.0
EXIT_TIMEOUT = 15.0
POLL = 0.05

BLACK = (0, 0, 0)
BLUE = (0, 0, 255)
GREEN = (0, 255, 0)
WHITE = (255, 255, 255)

# The board's client area: pixel centres of the squares (column, row), row 1 the bottom row, and
# the pixel columns and rows of the seven inner lines.
MID_X = {1: 34, 2: 103, 3: 172, 4: 241, 5: 309, 6: 378, 7: 447, 8: 516}
MID_Y = {1: 427, 2: 370, 3: 313, 4: 256, 5: 199, 6: 142, 7: 85, 8: 28}
SQUARES = [(c, r) for c in MID_X for r in MID_Y]
LINE_X = [69, 138, 206, 275, 344, 412, 481]
LINE_Y = [57, 114, 171, 228, 285, 342, 399]


def centre(square):
    """The client pixel at the centre of the square (column, row)."""
    return MID_X[square[0]], MID_Y[square[1]]


def describe_status(status):
    """An exit status as text; Popen reports death by a signal as a negative status."""
    if status is not None and status < 0:
        try:
            return f"killed by {signal.Signals(-status).name}"
        except ValueError:
            return f"killed by signal {-status}"
    return f"status {status}"


class Failure(Exception):
    """A test assertion failed."""


class Skipped(Exception):
    """The test cannot run here (say, a font it needs is not installed); not a failure."""


def check(condition, message):
    if not condition:
        raise Failure(message)


def poll(fn, timeout, what):
    """Calls fn until it returns something true and returns that; fails after timeout seconds."""
    deadline = time.monotonic() + timeout
    while True:
        value = fn()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise Failure(f"timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(POLL)


class Screen:
    """A captured rectangle of the root window, read as RGB pixels."""

    def __init__(self, x, y, width, height, data, pixel_of):
        self.x, self.y, self.width, self.height = x, y, width, height
        self._data = data
        self._pixel_of = pixel_of

    def rgb(self, x, y):
        """The RGB of the pixel at (x, y) relative to the captured rectangle."""
        check(0 <= x < self.width and 0 <= y < self.height,
              f"pixel ({x}, {y}) outside the captured {self.width}x{self.height} area")
        return self._pixel_of(self._data, x, y)

    def save_ppm(self, path):
        with open(path, "wb") as out:
            out.write(b"P6\n%d %d\n255\n" % (self.width, self.height))
            for y in range(self.height):
                out.write(bytes(c for x in range(self.width) for c in self.rgb(x, y)))


class Desk:
    """One X connection plus the program under test; use as a context manager."""

    def __init__(self, binary, args=(), stderr=None):
        if not os.environ.get("DISPLAY"):
            raise Failure("DISPLAY is not set: desktop tests need an X server")
        if not os.access(binary, os.X_OK):
            raise Failure(f"not an executable: {binary}")
        self.binary = binary
        self.args = list(args)
        self.stderr = stderr  # where the program's stderr goes; None: the test's own
        self.proc = None
        self.d = xdisplay.Display()
        self.root = self.d.screen().root
        self.atom = self.d.intern_atom
        self._exit_status = None

    # -- process --------------------------------------------------------------------------------

    def __enter__(self):
        self.proc = subprocess.Popen([self.binary] + self.args, stdin=subprocess.DEVNULL,
                                     stderr=self.stderr)
        return self

    def __exit__(self, *exc):
        self.kill()
        self.d.close()
        return False

    def kill(self):
        """Ends the program if it is still running (always done when a test ends)."""
        if self.proc is not None and self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()

    def running(self):
        return self.proc.poll() is None

    def wait_exit(self, timeout=EXIT_TIMEOUT):
        """Waits for the program to end and returns its exit status; fails if it does not end."""
        try:
            return self.proc.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"the program did not end within {timeout:.0f} s") from None

    def check_running(self, when):
        status = self.proc.poll()
        check(status is None, f"the program ended {when}, {describe_status(status)}")

    # -- windows --------------------------------------------------------------------------------

    def window_name(self, win):
        try:
            prop = win.get_full_property(self.atom("_NET_WM_NAME"), self.atom("UTF8_STRING"))
            if prop is not None and prop.value:
                value = prop.value
                return value.decode("utf-8", "replace") if isinstance(value, bytes) else value
            name = win.get_wm_name()
            if isinstance(name, bytes):
                name = name.decode("latin-1")
            return name
        except xerror.XError:
            return None

    def _cardinal(self, win, name):
        """The first number of the window's CARDINAL property `name`, or None."""
        try:
            prop = win.get_full_property(self.atom(name), Xatom.CARDINAL)
        except xerror.XError:
            return None
        return prop.value[0] if prop is not None and len(prop.value) else None

    def window_pid(self, win):
        return self._cardinal(win, "_NET_WM_PID")

    def user_time(self, win):
        """The window's _NET_WM_USER_TIME: the time of the input it was last used or shown for."""
        return self._cardinal(win, "_NET_WM_USER_TIME")

    def check_shown_for_latest_press(self, board, win):
        """A window manager stacks a window shown after a press in another one below that one
        unless the new window says it answers that press: its user time is the board's."""
        pressed, shown_for = self.user_time(board), self.user_time(win)
        check(shown_for is not None and shown_for == pressed,
              f"the game-over window was shown for input at {shown_for}, not for the latest "
              f"press on the board at {pressed}")

    def _walk(self, win):
        try:
            children = win.query_tree().children
        except xerror.XError:
            return
        for child in children:
            yield child
            yield from self._walk(child)

    def find_windows(self, name):
        """Every window with this title that belongs to the program (or names no process)."""
        found = []
        for win in self._walk(self.root):
            if self.window_name(win) != name:
                continue
            pid = self.window_pid(win)
            if pid is None or pid == self.proc.pid:
                found.append(win)
        return found

    def windows_of(self, pid):
        """Every window on the X server that names the process pid as its owner."""
        return [win for win in self._walk(self.root) if self.window_pid(win) == pid]

    def exists(self, win):
        try:
            win.get_attributes()
            return True
        except xerror.XError:
            return False

    def describe(self, win):
        return f"window 0x{win.id:x} \"{self.window_name(win)}\""

    def wait_window(self, name, timeout=START_TIMEOUT, viewable=None):
        """Waits until the program has a window with this title (and, if asked, mapped or not)."""

        def look():
            self.check_running(f"before its window \"{name}\" appeared")
            for win in self.find_windows(name):
                if viewable is None or self.is_viewable(win) == viewable:
                    return win
            return None

        state = {None: "", True: " (viewable)", False: " (not viewable)"}[viewable]
        return poll(look, timeout, f"a window named \"{name}\"{state}")

    def is_viewable(self, win):
        try:
            return win.get_attributes().map_state == X.IsViewable
        except xerror.XError:
            return False

    def client_geometry(self, win):
        """(x, y, width, height) of the client area, x and y in root coordinates."""
        geometry = win.get_geometry()
        origin = self.root.translate_coords(win, 0, 0)
        return origin.x, origin.y, geometry.width, geometry.height

    def wait_client_geometry(self, win, expected, name, timeout=10):
        """Waits until the client area is (x, y, width, height) = expected; the failure names
        the area `name` and says where it is instead."""
        last = {}

        def placed():
            last["geometry"] = self.client_geometry(win)
            return last["geometry"] == expected

        try:
            poll(placed, timeout, f"{name} at {expected}")
        except Failure:
            raise Failure(f"{name} is {last['geometry']}, not {expected}") from None

    def window_manager_running(self):
        owner = self.d.get_selection_owner(self.atom(f"WM_S{self.d.get_default_screen()}"))
        return getattr(owner, "id", owner) not in (0, None)

    # -- screen ---------------------------------------------------------------------------------

    def capture(self, x, y, width, height):
        """Reads a rectangle of the screen (root coordinates) as it is shown."""
        image = self.root.get_image(x, y, width, height, X.ZPixmap, 0xFFFFFFFF)
        info = self.d.display.info
        depth = image.depth
        bpp = next(f.bits_per_pixel for f in info.pixmap_formats if f.depth == depth)
        check(bpp in (24, 32), f"unsupported screen format: depth {depth}, {bpp} bits per pixel")
        visual = self._root_visual()
        masks = (visual.red_mask, visual.green_mask, visual.blue_mask)
        shifts = [(m & -m).bit_length() - 1 for m in masks]
        scales = [m >> s for m, s in zip(masks, shifts)]
        size = bpp // 8
        pad = info.bitmap_format_scanline_pad
        stride = ((width * bpp + pad - 1) // pad) * pad // 8
        order = "little" if info.image_byte_order == X.LSBFirst else "big"

        def pixel_of(data, px, py):
            start = py * stride + px * size
            value = int.from_bytes(data[start:start + size], order)
            return tuple(((value & m) >> s) * 255 // k for m, s, k in zip(masks, shifts, scales))

        return Screen(x, y, width, height, image.data, pixel_of)

    def capture_client(self, win):
        x, y, width, height = self.client_geometry(win)
        return self.capture(x, y, width, height)

    def white_squares(self, board):
        """The squares of the board window that show a white stone."""
        shot = self.capture_client(board)
        return {s for s in SQUARES if shot.rgb(*centre(s)) == WHITE}

    def _root_visual(self):
        screen = self.d.screen()
        for depth in screen.allowed_depths:
            for visual in depth.visuals:
                if visual.visual_id == screen.root_visual:
                    return visual
        raise Failure("root visual not found")

    def wait_pixel(self, win, x, y, colour, timeout=DRAW_TIMEOUT):
        """Waits until the client pixel (x, y) shows the colour; returns the last capture."""
        last = {}

        def look():
            self.check_running(f"while waiting for {colour} at ({x}, {y})")
            cx, cy, _, _ = self.client_geometry(win)
            shot = self.capture(cx + x, cy + y, 1, 1)
            last["rgb"] = shot.rgb(0, 0)
            return last["rgb"] == colour

        try:
            poll(look, timeout, f"colour {colour} at client pixel ({x}, {y})")
        except Failure as failure:
            raise Failure(f"{failure}; it shows {last.get('rgb')}") from None

    # -- input ----------------------------------------------------------------------------------

    def click(self, win, x, y, button=1):
        """A real mouse press and release at the client-relative pixel (x, y)."""
        subprocess.run(["xdotool", "mousemove", "--window", str(win.id), str(x), str(y),
                        "click", str(button)], check=True)

    def send_click(self, win, x, y, button=1, release=True):
        """A press and release sent by another client (XSendEvent) that say they happened at the
        client pixel (x, y), wherever the pointer is."""
        origin = self.root.translate_coords(win, 0, 0)
        steps = [(xevent.ButtonPress, X.ButtonPressMask, 0)]
        if release:
            steps.append((xevent.ButtonRelease, X.ButtonReleaseMask, X.Button1Mask << (button - 1)))
        for kind, mask, state in steps:
            event = kind(time=X.CurrentTime, root=self.root, window=win, same_screen=1,
                         child=X.NONE, root_x=origin.x + x, root_y=origin.y + y, event_x=x,
                         event_y=y, state=state, detail=button)
            win.send_event(event, event_mask=mask)
        self.d.flush()

    def send_press(self, win, x, y, button=1):
        """A press sent as send_click sends it, with no release after it."""
        self.send_click(win, x, y, button, release=False)

    def pointer_grabbed(self):
        """True while another client holds the pointer grabbed: a window manager's menu does."""
        status = self.root.grab_pointer(False, 0, X.GrabModeAsync, X.GrabModeAsync, X.NONE,
                                        X.NONE, X.CurrentTime)
        if status == X.GrabSuccess:
            self.d.ungrab_pointer(X.CurrentTime)
        self.d.sync()
        return status == X.AlreadyGrabbed

    def close_window_manager_menu(self):
        """A click that reaches the root window may open a window manager's menu, which holds
        the pointer until it is closed: the next press, of this test or the next, would close it
        instead of reaching the program. Escape closes it."""
        if not self.pointer_grabbed():
            return
        subprocess.run(["xdotool", "key", "Escape"], check=True)
        poll(lambda: not self.pointer_grabbed(), 5, "the window manager to let the pointer go")

    def close(self, win):
        """What a window manager's close box does: a WM_DELETE_WINDOW client message."""
        protocols = self.atom("WM_PROTOCOLS")
        message = xevent.ClientMessage(
            window=win, client_type=protocols,
            data=(32, [self.atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
        win.send_event(message, event_mask=X.NoEventMask)
        self.d.flush()

    def close_ends_program(self, board):
        """Closes the board window; the program must end with status 0."""
        self.close(board)
        status = self.wait_exit()
        check(status == 0,
              f"the close box did not end the program with status 0: {describe_status(status)}")


def check_cases(cases, binary):
    """Runs every case [(what, case(binary)), ...], each to its end, and then fails with all
    the failures; a case that raises Skipped is told and passes."""
    failed = []
    for what, case in cases:
        try:
            case(binary)
            print(f"{what}: as expected")
        except Skipped as skipped:
            print(f"{what}: not tried: {skipped}")
        except Failure as failure:
            failed.append(f"{what}: {failure}")
    check(not failed, "\n  ".join([f"{len(failed)} of {len(cases)} cases failed:"] + failed))


def save_failure_picture(desk, win, name):
    """Keeps a screenshot of the client area next to the failure message, if one can be taken."""
    try:
        shot = desk.capture_client(win)
        path = os.path.join(tempfile.gettempdir(), f"tavorin-{name}-{os.getpid()}.ppm")
        shot.save_ppm(path)
        print(f"screenshot of the client area: {path}", file=sys.stderr)
    except Exception:  # the picture is a help only
        pass


def main(test):
    """Runs test(binary) and turns its outcome into the exit status ctest reads."""
    name = os.path.splitext(os.path.basename(sys.argv[0]))[0]
    if len(sys.argv) != 2:
        print(f"usage: {sys.argv[0]} <path to tavorin>", file=sys.stderr)
        sys.exit(2)
    try:
        test(sys.argv[1])
    except Skipped as skipped:
        print(f"{name}: skipped: {skipped}")
        sys.exit(0)
    except Failure as failure:
        print(f"{name}: FAILED: {failure}", file=sys.stderr)
        sys.exit(1)
    print(f"{name}: passed")
    sys.exit(0)
