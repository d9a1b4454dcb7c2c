#!/usr/bin/env bash
# Installs the Debian packages needed to build, play and test Tavorin; with --windows also those
# of the Windows build and its tests under Wine (scripts/windows-test.sh).
# Does nothing when every package is already installed.
# Usage: scripts/install-deps.sh [--windows]
set -euo pipefail

packages=(
  g++ cmake make pkg-config
  libsdl2-dev libsdl2-ttf-dev libfontconfig-dev fontconfig fonts-dejavu-core
  googletest libgtest-dev libbenchmark-dev
  xvfb xauth xdotool python3 python3-xlib openbox x11-utils imagemagick
  desktop-file-utils man-db groff-base
)

# The mingw-w64 cross compiler and Wine.
windows_packages=(g++-mingw-w64-x86-64-posix wine wine64)

case "${1:-}" in
  "") ;;
  --windows) packages+=("${windows_packages[@]}") ;;
  *)
    echo "usage: $0 [--windows]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  if [[ "$status" != "install ok installed" ]]; then
    missing+=("$p")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
sudo=()
if ((EUID != 0)); then
  sudo=(sudo)
fi
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y --no-install-recommends "${missing[@]}"
