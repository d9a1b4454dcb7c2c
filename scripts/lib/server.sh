# Sourced by with-xvfb.sh and with-openbox.sh: one server started in the background for the
# length of one command, and stopped, with its temporary folder, when the script ends (also on
# INT or TERM). Also the check for a window manager, which desktop-tests.sh uses too.
# shellcheck shell=bash

# Makes $server_dir and sets the traps that stop the server; call it before start_server.
server_setup() {
  server_pid=
  server_dir=$(mktemp -d)
  trap stop_server EXIT
  trap 'exit 130' INT TERM
}

stop_server() {
  if [[ -n "$server_pid" ]] && kill -0 "$server_pid" 2>/dev/null; then
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
  fi
  rm -rf "$server_dir"
}

# start_server COMMAND [ARGS...]: its output goes to $server_dir/server.log. Redirections on the
# call (such as 3>FILE) reach the server too.
start_server() {
  server_name=$1
  "$@" >"$server_dir/server.log" 2>&1 </dev/null &
  server_pid=$!
}

# wait_server WHAT CHECK [ARGS...]: polls CHECK for up to 30 s; unless it succeeds in time, the
# script fails, with the server's output when the server has ended.
wait_server() {
  local what=$1
  shift
  for _ in $(seq 300); do
    "$@" && return 0
    if ! kill -0 "$server_pid" 2>/dev/null; then
      echo "$(basename "$0" .sh): $server_name ended while waiting for $what; its output:" >&2
      cat "$server_dir/server.log" >&2
      exit 1
    fi
    sleep 0.1
  done
  echo "$(basename "$0" .sh): gave up waiting for $what after 30 s" >&2
  exit 1
}

# True once a window manager owns the WM_S<screen> selection of $DISPLAY.
wm_running() {
  /usr/bin/python3 - <<'PY'
import sys
from Xlib import display
d = display.Display()
owner = d.get_selection_owner(d.intern_atom("WM_S%d" % d.get_default_screen()))
sys.exit(0 if getattr(owner, "id", owner) not in (0, None) else 1)
PY
}

# Runs the command with the server up and exits with its status.
run_with_server() {
  local status=0
  "$@" || status=$?
  exit "$status"
}
