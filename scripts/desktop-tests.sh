#!/usr/bin/env bash
# Runs the desktop tests on $DISPLAY twice: with no window manager, then under openbox.
# When a window manager already runs there (a person's own desktop), runs them once under it.
# Usage: scripts/desktop-tests.sh [BUILD_DIR]   (build/ when none is named)
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
run=(ctest --test-dir "${1:-$root/build}" -L desktop --output-on-failure)

if [[ -z "${DISPLAY:-}" ]]; then
  echo "desktop-tests: DISPLAY is not set" >&2
  exit 1
fi

if /usr/bin/python3 -c '
import sys
from Xlib import display
d = display.Display()
owner = d.get_selection_owner(d.intern_atom("WM_S%d" % d.get_default_screen()))
sys.exit(0 if getattr(owner, "id", owner) not in (0, None) else 1)'; then
  echo "== desktop tests under the running window manager on $DISPLAY"
  "${run[@]}"
  exit
fi

failed=0
echo "== desktop tests without a window manager on $DISPLAY"
"${run[@]}" || failed=1
echo "== desktop tests under openbox on $DISPLAY"
"$root/scripts/with-openbox.sh" "${run[@]}" || failed=1
exit "$failed"
