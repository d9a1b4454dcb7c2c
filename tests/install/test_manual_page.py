"""The installed manual page formats without a single warning, through man and through groff at
every warning level, and has the sections a manual page needs. What it says of a display that
cannot be opened is what the installed program does: one line on standard error that names the
display, and exit status 1."""

import os
import re
import subprocess

from install_tree import check, main, program_name, run_tool, under

SECTIONS = ["NAME", "SYNOPSIS", "DESCRIPTION", "EXIT STATUS", "DIAGNOSTICS"]


def formats_cleanly(page):
    """The page as man shows it; fails on any warning from man or groff."""
    status, text, err = run_tool(["man", "--warnings", "-l", page], "the manual page")
    check(status == 0 and not err.strip(), f"man --warnings (status {status}) reports:\n{err}")
    status, _, err = run_tool(["groff", "-ww", "-z", "-man", "-Tutf8", page], "the manual page")
    check(status == 0 and not err.strip(), f"groff -ww (status {status}) reports:\n{err}")
    return text


def section(text, name):
    """The body of one section of the formatted page; fails when the page lacks it."""
    match = re.search(rf"^{name}\n(.*?)(?=^\S|\Z)", text, re.M | re.S)
    check(match, f"the manual page has no {name} section")
    return " ".join(match.group(1).split())


def free_display():
    """A display number no X server listens on (neither socket file nor abstract socket)."""
    with open("/proc/net/unix", encoding="ascii", errors="replace") as sockets:
        listening = sockets.read()
    for number in range(900, 1000):
        if (not os.path.exists(f"/tmp/.X11-unix/X{number}")
                and not os.path.exists(f"/tmp/.X{number}-lock")
                and f"/tmp/.X11-unix/X{number}\n" not in listening):
            return f":{number}"
    check(False, "no free X display number between 900 and 999")


def test(prefix):
    text = formats_cleanly(under(prefix, "MANDIR", "man6", "tavorin.6"))
    for name in SECTIONS:
        section(text, name)
    check(re.search(r"^\s*1\s", text, re.M), "EXIT STATUS does not list status 1")
    diagnostics = section(text, "DIAGNOSTICS")
    check("cannot open the display" in diagnostics,
          f"DIAGNOSTICS does not name the line for a display that cannot be opened: {diagnostics}")

    display = free_display()
    env = {k: v for k, v in os.environ.items()
           if k not in ("SDL_VIDEODRIVER", "WAYLAND_DISPLAY")}
    env["DISPLAY"] = display
    program = under(prefix, "BINDIR", program_name())
    try:
        result = subprocess.run([program], stdin=subprocess.DEVNULL, capture_output=True,
                                text=True, env=env, timeout=60)
    except subprocess.TimeoutExpired:
        check(False, f"with DISPLAY={display} (no server) the program did not end")
    lines = result.stderr.splitlines()
    check(result.returncode == 1,
          f"with DISPLAY={display} (no server) the status is {result.returncode}, not 1")
    check(len(lines) == 1 and lines[0].startswith(f"Tavorin: cannot open the display {display}: "),
          f"with DISPLAY={display} (no server) standard error is {lines}, not the one line "
          f"\"Tavorin: cannot open the display {display}: ...\"")


if __name__ == "__main__":
    main(test)
