# Sourced by test.sh and sanitize.sh: stages that run side by side, each with its output in a log
# of its own, and at the end a table of their times and the end of every failed stage's log.
#
#   stages_begin LOG_DIR          clears the folder's logs and notes the start
#   group FUNCTION [ARGS...]      runs FUNCTION in the background, in a process group of its own
#   stage NAME COMMAND...         (inside a group) runs one stage; fails when the command fails
#   prerequisite NAME COMMAND...  a stage that the group's later stages need: when it fails, they
#                                 are listed as not run
#   stages_end                    waits for every group and prints the table; fails when a
#                                 stage failed or did not run
# shellcheck shell=bash

# How many lines of a failed stage's log follow the table.
readonly stage_tail_lines=60

stages_begin() {
  stage_logs=$1
  stage_groups=()
  stage_zero=$SECONDS
  mkdir -p "$stage_logs"
  rm -f "$stage_logs"/*.log "$stage_logs"/*.result
  # Each group leads a process group of its own, so that an interrupt reaches everything a group
  # started (the scripts' traps then stop their servers).
  set -m
  trap 'stages_interrupt INT' INT
  trap 'stages_interrupt TERM' TERM
}

stages_interrupt() {
  local pid
  for pid in "${stage_groups[@]}"; do
    kill -"$1" -- "-$pid" 2>/dev/null
  done
  wait
  exit 130
}

group() {
  "$@" </dev/null &
  stage_groups+=("$!")
}

stage() {
  local name=$1 start=$((SECONDS - stage_zero)) status=0
  shift
  if [[ -n "${stage_blocked:-}" ]]; then
    echo "not-run $start $start $stage_blocked" >"$stage_logs/$name.result"
    return 1
  fi
  echo "== start: $name"
  "$@" >"$stage_logs/$name.log" 2>&1 || status=$?
  echo "$status $start $((SECONDS - stage_zero))" >"$stage_logs/$name.result"
  if ((status == 0)); then
    echo "== passed: $name ($((SECONDS - stage_zero - start)) s)"
  else
    echo "== FAILED: $name (status $status; log: $stage_logs/$name.log)"
  fi
  return "$status"
}

prerequisite() {
  stage "$@" || stage_blocked=$1
}

stages_end() {
  local pid result name status start end blocker failed=()
  for pid in "${stage_groups[@]}"; do
    wait "$pid"
  done
  set +m
  echo
  echo "== time per stage, in seconds from the start ($(nproc) cores; load average now" \
    "$(cut -d' ' -f1-3 /proc/loadavg))"
  printf '  %-24s %6s %6s %6s  %s\n' stage start end took result
  while read -r result; do
    name=$(basename "$result" .result)
    read -r status start end blocker <"$result"
    case "$status" in
      0) result=passed ;;
      not-run)
        result="not run: $blocker failed"
        failed+=("$name")
        ;;
      *)
        result="FAILED (status $status)"
        failed+=("$name")
        ;;
    esac
    printf '  %-24s %6d %6d %6d  %s\n' "$name" "$start" "$end" $((end - start)) "$result"
  done < <(for r in "$stage_logs"/*.result; do
    [[ -e "$r" ]] && echo "$(cut -d' ' -f2 "$r") $r"
  done | sort -n | cut -d' ' -f2-)
  printf '  %-24s %13s %6d\n' total "" $((SECONDS - stage_zero))
  for name in "${failed[@]}"; do
    [[ -f "$stage_logs/$name.log" ]] || continue
    echo
    echo "== $name FAILED; the end of $stage_logs/$name.log:"
    tail -n "$stage_tail_lines" "$stage_logs/$name.log"
  done
  ((${#failed[@]} == 0))
}
