#!/usr/bin/env bash
# Runs a command with openbox managing the windows of $DISPLAY; openbox is stopped afterwards.
# Usage: scripts/with-openbox.sh COMMAND [ARGS...]
set -euo pipefail

if (($# == 0)); then
  echo "usage: $0 COMMAND [ARGS...]" >&2
  exit 2
fi
if [[ -z "${DISPLAY:-}" ]]; then
  echo "with-openbox: DISPLAY is not set" >&2
  exit 1
fi

# True once a window manager owns the WM_S<screen> selection of the display.
wm_running() {
  /usr/bin/python3 - <<'PY'
import sys
from Xlib import display
d = display.Display()
owner = d.get_selection_owner(d.intern_atom("WM_S%d" % d.get_default_screen()))
sys.exit(0 if getattr(owner, "id", owner) not in (0, None) else 1)
PY
}

if wm_running; then
  echo "with-openbox: a window manager already runs on $DISPLAY" >&2
  exit 1
fi

log=$(mktemp)
openbox_pid=
cleanup() {
  if [[ -n "$openbox_pid" ]] && kill -0 "$openbox_pid" 2>/dev/null; then
    kill "$openbox_pid" 2>/dev/null || true
    wait "$openbox_pid" 2>/dev/null || true
  fi
  rm -f "$log"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

openbox --sm-disable >"$log" 2>&1 </dev/null &
openbox_pid=$!
for _ in $(seq 300); do
  wm_running && break
  if ! kill -0 "$openbox_pid" 2>/dev/null; then
    echo "with-openbox: openbox did not start:" >&2
    cat "$log" >&2
    exit 1
  fi
  sleep 0.1
done
if ! wm_running; then
  echo "with-openbox: openbox did not take the display within 30 s" >&2
  exit 1
fi

echo "with-openbox: openbox manages $DISPLAY"
status=0
"$@" || status=$?
exit "$status"
