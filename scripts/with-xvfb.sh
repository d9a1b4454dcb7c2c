#!/usr/bin/env bash
# Runs a command with DISPLAY set to a fresh Xvfb server, which is stopped afterwards.
# Usage: scripts/with-xvfb.sh COMMAND [ARGS...]
set -euo pipefail
# shellcheck source=lib/server.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/server.sh"

if (($# == 0)); then
  echo "usage: $0 COMMAND [ARGS...]" >&2
  exit 2
fi
server_setup

# Xvfb picks a free display number itself and writes it to fd 3 once it accepts connections.
# -noreset: without it the server resets whenever its last client leaves, and a test that
# connects at that moment has its connection refused.
start_server Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
  3>"$server_dir/display"
wait_server "a display number" test -s "$server_dir/display"
export DISPLAY=":$(tr -d '[:space:]' <"$server_dir/display")"
answers() { xdpyinfo >/dev/null 2>&1; }
wait_server "a connection to $DISPLAY" answers

echo "with-xvfb: Xvfb running on $DISPLAY"
run_with_server "$@"
