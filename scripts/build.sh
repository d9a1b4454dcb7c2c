#!/usr/bin/env bash
# Configures and builds Tavorin in build/ (shared by play.sh and test.sh).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVORIN_WERROR=ON
cmake --build "$root/build" -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
