"""Windows and drawing of the test's own that cover or spoil the board window, so that the
program has to repaint it."""

from Xlib import X


def cover_window(desk, x, y, width, height, colour=0xFF0000):
    """Maps an override-redirect window (no window manager moves it) at root (x, y)."""
    screen = desk.d.screen()
    win = screen.root.create_window(x, y, width, height, 0, screen.root_depth,
                                    X.InputOutput, X.CopyFromParent,
                                    background_pixel=colour, override_redirect=True)
    win.map()
    desk.d.sync()
    return win


def spoil(desk, win, x, y, width, height, colour=0xFF0000):
    """Paints a rectangle straight into another client's window, with no expose."""
    gc = win.create_gc(foreground=colour)
    win.fill_rectangle(gc, x, y, width, height)
    gc.free()
    desk.d.sync()


def ask_repaint(desk, win):
    """A repaint request for the whole window: the server sends it an Expose event."""
    win.clear_area(0, 0, 0, 0, exposures=True)
    desk.d.sync()
