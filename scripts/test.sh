#!/usr/bin/env bash
# Installs what is missing, then builds Tavorin and runs every test, in stages side by side:
#   build/ (RelWithDebInfo): the headless tests, and the desktop tests in a real X server without
#     and with a window manager (openbox), each on an Xvfb of its own;
#   build-release/ (Release, warnings as errors): the headless tests;
#   build-win32/: the Windows build and its tests under Wine (scripts/windows-test.sh);
#   build-asan/ and build-tsan/: the whole suite again on sanitizer builds, as scripts/sanitize.sh.
# Each stage writes its output to build-logs/STAGE.log; at the end a table gives every stage's
# time, followed by the end of the log of each stage that failed. Exits non-zero when any fails.
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=lib/stages.sh
source "$root/scripts/lib/stages.sh"
# shellcheck source=lib/suite.sh
source "$root/scripts/lib/suite.sh"

"$root/scripts/install-deps.sh" --windows || exit 1

stages_begin "$root/build-logs"
group sanitizer_group asan
group sanitizer_group tsan
group plain_group
group release_group
group windows_group
if ! stages_end; then
  echo "test.sh: FAILED" >&2
  exit 1
fi
echo "test.sh: all tests passed"
