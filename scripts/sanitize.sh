#!/usr/bin/env bash
# Builds Tavorin with sanitizers and runs the whole test suite on each build, the desktop tests
# included (a private Xvfb when DISPLAY is unset):
#   asan: AddressSanitizer + UndefinedBehaviorSanitizer, LeakSanitizer at exit, in build-asan/;
#         desktop tests without and with openbox
#   tsan: ThreadSanitizer (the SDL backend presents from a thread of its own), in build-tsan/;
#         desktop tests without a window manager
# Any finding ends the program that made it with a failure, so the test fails.
# Usage: scripts/sanitize.sh [asan|tsan]...   (both when none is named)
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
supp="$root/scripts/sanitize"

kinds=("$@")
((${#kinds[@]})) || kinds=(asan tsan)

export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
# print_suppressions=0: the desktop tests check what the program writes to stderr.
export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0"
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$supp/tsan.supp"
# The instrumented game runs its busy pauses 10 to 30 times slower; shorter hostile runs still
# cover every kind of event and keep within the test's watchdog.
export TAVORIN_HOSTILE_EVENTS="${TAVORIN_HOSTILE_EVENTS:-10000}"

failed=()
timings=()

# Runs one named step, records how long it took, and fails when the step fails.
step() {
  local name=$1 start=$SECONDS status=0
  shift
  echo "== sanitize: $name"
  "$@" || status=1
  timings+=("$(printf '%-22s %4d s' "$name" $((SECONDS - start)))")
  ((status == 0)) || failed+=("$name")
  return "$status"
}

build() {
  local dir=$1
  shift
  cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVORIN_BENCH=OFF "$@" &&
    cmake --build "$dir" -j"$(nproc)"
}

headless() {
  SDL_VIDEODRIVER=offscreen ctest --test-dir "$1" -LE desktop --output-on-failure -j8 --timeout 300
}

# Without and with a window manager, as scripts/desktop-tests.sh runs them.
desktop() {
  if [[ -n "${DISPLAY:-}" ]]; then
    "$root/scripts/desktop-tests.sh" "$1"
  else
    "$root/scripts/with-xvfb.sh" "$root/scripts/desktop-tests.sh" "$1"
  fi
}

# Once, with no window manager: the presenter thread does the same work either way, and under
# ThreadSanitizer the second round would add some four minutes to CI.
desktop_once() {
  local run=(ctest --test-dir "$1" -L desktop --output-on-failure)
  if [[ -n "${DISPLAY:-}" ]]; then
    "${run[@]}"
  else
    "$root/scripts/with-xvfb.sh" "${run[@]}"
  fi
}

for kind in "${kinds[@]}"; do
  case "$kind" in
    asan) option=-DTAVORIN_SANITIZE=ON desktop=desktop ;;
    tsan) option=-DTAVORIN_TSAN=ON desktop=desktop_once ;;
    *)
      echo "usage: $0 [asan|tsan]..." >&2
      exit 2
      ;;
  esac
  dir="$root/build-$kind"
  step "$kind build" build "$dir" "$option" || continue
  step "$kind headless tests" headless "$dir"
  step "$kind desktop tests" "$desktop" "$dir"
done

echo "== sanitize: time per step"
printf '  %s\n' "${timings[@]}"
if ((${#failed[@]})); then
  printf 'sanitize.sh: FAILED: %s\n' "${failed[@]}" >&2
  exit 1
fi
echo "sanitize.sh: no findings"
