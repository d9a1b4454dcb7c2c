#!/usr/bin/env bash
# Builds Tavorin with sanitizers and runs the whole test suite on each build, the desktop tests
# included (without and with openbox, each on an Xvfb of its own), the builds side by side:
#   asan: AddressSanitizer + UndefinedBehaviorSanitizer, LeakSanitizer at exit, in build-asan/;
#   tsan: ThreadSanitizer (the SDL backend presents from a thread of its own), in build-tsan/.
# Any finding ends the program that made it with a failure, so the test fails. Each stage writes
# its output to build-logs/STAGE.log; the end shows every stage's time.
# Usage: scripts/sanitize.sh [asan|tsan]...   (both when none is named)
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=lib/stages.sh
source "$root/scripts/lib/stages.sh"
# shellcheck source=lib/suite.sh
source "$root/scripts/lib/suite.sh"

kinds=("$@")
((${#kinds[@]})) || kinds=(asan tsan)
for kind in "${kinds[@]}"; do
  if [[ "$kind" != asan && "$kind" != tsan ]]; then
    echo "usage: $0 [asan|tsan]..." >&2
    exit 2
  fi
done

stages_begin "$root/build-logs"
for kind in "${kinds[@]}"; do
  group sanitizer_group "$kind"
done
if ! stages_end; then
  echo "sanitize.sh: FAILED" >&2
  exit 1
fi
echo "sanitize.sh: no findings"
