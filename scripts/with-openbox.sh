#!/usr/bin/env bash
# Runs a command with openbox managing the windows of $DISPLAY; openbox is stopped afterwards.
# Usage: scripts/with-openbox.sh COMMAND [ARGS...]
set -euo pipefail
# shellcheck source=lib/server.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/server.sh"

if (($# == 0)); then
  echo "usage: $0 COMMAND [ARGS...]" >&2
  exit 2
fi
if [[ -z "${DISPLAY:-}" ]]; then
  echo "with-openbox: DISPLAY is not set" >&2
  exit 1
fi
if wm_running; then
  echo "with-openbox: a window manager already runs on $DISPLAY" >&2
  exit 1
fi
server_setup

start_server openbox --sm-disable
wait_server "openbox to manage $DISPLAY" wm_running

echo "with-openbox: openbox manages $DISPLAY"
run_with_server "$@"
