"""What the X server still holds of a program: its windows, found by title."""

import subprocess

PROGRAM_TITLES = ('"Tavorin"', '"GameOver"')


def program_windows():
    """Lines of `xwininfo -root -tree` that name a window of the program."""
    tree = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True,
                          check=True).stdout
    return [line.strip() for line in tree.splitlines()
            if any(title in line for title in PROGRAM_TITLES)]
