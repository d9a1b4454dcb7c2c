#!/usr/bin/env bash
# Measures Tavorin's performance envelope on a private Xvfb with no window manager and prints one
# table (Markdown) with the machine it ran on: start-up, idle CPU, peak memory and the drawing
# costs, each next to its reference (a bare SDL2 window, or the pauses alone). A measurement,
# not a test: CI does not run it, and other load on the machine shows in the figures.
# Usage: bench/envelope.sh [BUILD_DIR]   (builds build/ with scripts/build.sh when none is named)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

if (($# > 0)); then
  build=$(cd "$1" && pwd)
  cmake --build "$build" -j"$(nproc)" --target tavorin bare_sdl_window board_bench gui_label_bench
else
  "$root/scripts/build.sh" >/dev/null
  build="$root/build"
fi

cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n1)
echo "Machine: $(nproc) cores, ${cpu:-unknown CPU}, Debian $(cat /etc/debian_version)," \
  "Xvfb 1280x1024x24, $(uptime | sed 's/.*load average: /load average /')"
echo
unset DISPLAY
"$root/scripts/with-xvfb.sh" /usr/bin/python3 "$root/bench/envelope_probe.py" "$build" |
  grep -v '^with-xvfb:'
