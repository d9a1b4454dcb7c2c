#!/usr/bin/env bash
# Runs a command with DISPLAY set to a fresh Xvfb server, which is stopped afterwards.
# Usage: scripts/with-xvfb.sh COMMAND [ARGS...]
set -euo pipefail

if (($# == 0)); then
  echo "usage: $0 COMMAND [ARGS...]" >&2
  exit 2
fi

tmp=$(mktemp -d)
xvfb_pid=
cleanup() {
  if [[ -n "$xvfb_pid" ]] && kill -0 "$xvfb_pid" 2>/dev/null; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Xvfb picks a free display number itself and writes it to fd 3 once it accepts connections.
# -noreset: without it the server resets whenever its last client leaves, and a test that
# connects at that moment has its connection refused.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$tmp/display" \
  >"$tmp/xvfb.log" 2>&1 </dev/null &
xvfb_pid=$!

for _ in $(seq 300); do
  [[ -s "$tmp/display" ]] && break
  if ! kill -0 "$xvfb_pid" 2>/dev/null; then
    echo "with-xvfb: Xvfb did not start:" >&2
    cat "$tmp/xvfb.log" >&2
    exit 1
  fi
  sleep 0.1
done
if [[ ! -s "$tmp/display" ]]; then
  echo "with-xvfb: Xvfb gave no display number within 30 s" >&2
  exit 1
fi
export DISPLAY=":$(tr -d '[:space:]' <"$tmp/display")"

for _ in $(seq 100); do
  xdpyinfo >/dev/null 2>&1 && break
  sleep 0.1
done
if ! xdpyinfo >/dev/null 2>&1; then
  echo "with-xvfb: cannot connect to Xvfb on $DISPLAY" >&2
  exit 1
fi

echo "with-xvfb: Xvfb running on $DISPLAY"
status=0
"$@" || status=$?
exit "$status"
