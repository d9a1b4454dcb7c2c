#!/usr/bin/env bash
# Installs what is missing, builds Tavorin and runs every test: the headless tests, then the
# desktop tests in a real X server (a private Xvfb when DISPLAY is unset), without and with a
# window manager, the Windows build under Wine, and last the whole suite again on sanitizer builds
# (scripts/sanitize.sh). Exits non-zero when anything fails.
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

"$root/scripts/install-deps.sh" || exit 1
"$root/scripts/build.sh" || exit 1

failed=()

echo "== headless tests"
# A test that hangs fails after two minutes instead of holding up the whole run.
SDL_VIDEODRIVER=offscreen ctest --test-dir "$root/build" -LE desktop --output-on-failure -j8 \
  --timeout 120 || failed+=("headless tests")

if [[ -n "${DISPLAY:-}" ]]; then
  "$root/scripts/desktop-tests.sh" || failed+=("desktop tests")
else
  "$root/scripts/with-xvfb.sh" "$root/scripts/desktop-tests.sh" || failed+=("desktop tests")
fi

echo "== Windows build and tests under Wine"
"$root/scripts/windows-test.sh" || failed+=("Windows tests")

echo "== sanitizer builds and tests"
"$root/scripts/sanitize.sh" || failed+=("sanitizer tests")

if ((${#failed[@]})); then
  printf 'test.sh: FAILED: %s\n' "${failed[@]}" >&2
  exit 1
fi
echo "test.sh: all tests passed"
