#!/usr/bin/env bash
# Runs the desktop tests on $DISPLAY twice: with no window manager, then under openbox.
# When a window manager already runs there (a person's own desktop), runs them once under it.
# --no-wm or --openbox runs only that round (scripts/test.sh runs each on an Xvfb of its own).
# Usage: scripts/desktop-tests.sh [--no-wm | --openbox] [BUILD_DIR]   (build/ when none is named)
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=lib/server.sh
source "$root/scripts/lib/server.sh"

round=both
case "${1:-}" in
  --no-wm | --openbox)
    round=${1#--}
    shift
    ;;
esac
run=(ctest --test-dir "${1:-$root/build}" -L desktop --output-on-failure)

if [[ -z "${DISPLAY:-}" ]]; then
  echo "desktop-tests: DISPLAY is not set" >&2
  exit 1
fi

no_wm() {
  echo "== desktop tests without a window manager on $DISPLAY"
  "${run[@]}"
}
under_openbox() {
  echo "== desktop tests under openbox on $DISPLAY"
  "$root/scripts/with-openbox.sh" "${run[@]}"
}

case "$round" in
  no-wm) no_wm ;;
  openbox) under_openbox ;;
  *)
    if wm_running; then
      echo "== desktop tests under the running window manager on $DISPLAY"
      "${run[@]}"
      exit
    fi
    failed=0
    no_wm || failed=1
    under_openbox || failed=1
    exit "$failed"
    ;;
esac
