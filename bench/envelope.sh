#!/usr/bin/env bash
# Measures Tavorin's performance envelope on a private Xvfb with no window manager and prints one
# table (Markdown) with the machine it ran on: start-up, the answer to a click on the screen, idle
# CPU, peak memory and the drawing costs, each next to its reference measured in the same run (a
# bare SDL2 window, the game's own pauses, a bare Win32 window under Wine). A measurement, not a
# test: CI does not run it, and other load on the machine shows in the figures, so the load
# average is printed before and after.
# Usage: bench/envelope.sh [BUILD_DIR [WIN32_BUILD_DIR]]
#   BUILD_DIR defaults to build/, built with scripts/build.sh; WIN32_BUILD_DIR (tavorin.exe and
#   bench/bare_win32_window.exe, e.g. build-win32/) adds the start-up under Wine.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

if (($# > 0)); then
  build=$(cd "$1" && pwd)
  cmake --build "$build" -j"$(nproc)" --target tavorin bare_sdl_window twenty_pauses board_bench \
    gui_label_bench
else
  "$root/scripts/build.sh" >/dev/null
  build="$root/build"
fi

cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n1)
echo "Machine: $(nproc) cores, ${cpu:-unknown CPU}, Debian $(cat /etc/debian_version)," \
  "Xvfb 1280x1024x24, $(uptime | sed 's/.*load average: /load average /')"
echo
win32=()
if (($# > 1)); then
  win32=("$(cd "$2" && pwd)")
  cmake --build "${win32[0]}" -j"$(nproc)" --target tavorin bare_win32_window
fi
unset DISPLAY
"$root/scripts/with-xvfb.sh" /usr/bin/python3 "$root/bench/envelope_probe.py" "$build" \
  "${win32[@]}" | grep -v '^with-xvfb:'
echo
echo "Afterwards: $(uptime | sed 's/.*load average: /load average /')"
