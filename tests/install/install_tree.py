"""Installs the build into a fresh prefix with `cmake --install`, as a user or a packager does.

CTest passes the build through the environment: TAVORIN_CMAKE (the cmake program),
TAVORIN_BUILD_DIR, TAVORIN_CONFIG (the configuration; may be empty), TAVORIN_BACKEND, and the
install directories TAVORIN_BINDIR, TAVORIN_DATADIR and TAVORIN_MANDIR, relative to the prefix.
Each test script is run as `python3 test_x.py` and gets a prefix of its own.
"""

import os
import subprocess
import sys
import tempfile


class Failure(Exception):
    """An expectation of the install failed."""


def check(condition, message):
    if not condition:
        raise Failure(message)


def setting(name):
    value = os.environ.get(name)
    check(value, f"{name} is not set: run the install tests through ctest")
    return value


def under(prefix, directory, *parts):
    """A path below the prefix in one of the install directories ("BINDIR", "DATADIR", ...)."""
    return os.path.join(prefix, setting(f"TAVORIN_{directory}"), *parts)


def program_name():
    return "tavorin.exe" if setting("TAVORIN_BACKEND") == "win32" else "tavorin"


def install_into(prefix):
    """Runs `cmake --install` into prefix and returns the path of the installed program."""
    command = [setting("TAVORIN_CMAKE"), "--install", setting("TAVORIN_BUILD_DIR"), "--prefix",
               prefix]
    if os.environ.get("TAVORIN_CONFIG"):
        command += ["--config", os.environ["TAVORIN_CONFIG"]]
    result = subprocess.run(command, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT, text=True)
    check(result.returncode == 0,
          f"{' '.join(command)} ended with status {result.returncode}:\n{result.stdout}")
    return under(prefix, "BINDIR", program_name())


def installed_files(prefix):
    """Every file below the prefix, as sorted paths relative to it."""
    found = []
    for directory, _, files in os.walk(prefix):
        found += [os.path.relpath(os.path.join(directory, f), prefix) for f in files]
    return sorted(found)


def run_tool(command, what):
    """Runs a checking tool; returns (status, stdout, stderr). A missing tool fails the test."""
    try:
        result = subprocess.run(command, stdin=subprocess.DEVNULL, capture_output=True, text=True,
                                env=dict(os.environ, LC_ALL="C.UTF-8"))
    except FileNotFoundError:
        raise Failure(f"{command[0]} is not installed; it is needed to check {what}") from None
    return result.returncode, result.stdout, result.stderr


def main(test):
    """Installs into a temporary prefix, runs test(prefix) and reports as ctest reads it."""
    name = os.path.splitext(os.path.basename(sys.argv[0]))[0]
    try:
        with tempfile.TemporaryDirectory(prefix="tavorin-prefix-") as prefix:
            install_into(prefix)
            test(prefix)
    except Failure as failure:
        print(f"{name}: FAILED: {failure}", file=sys.stderr)
        sys.exit(1)
    print(f"{name}: passed")
