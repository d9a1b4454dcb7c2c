#!/usr/bin/env bash
# Cross-builds the Windows program and its core tests with mingw-w64 into build-win32/
# (needs g++-mingw-w64-x86-64-posix; scripts/windows-test.sh installs it). Arguments go to the
# build tool, e.g. `-- -k` to build everything that can be built.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cmake -S "$root" -B "$root/build-win32" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVORIN_WERROR=ON \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" -DTAVORIN_BACKEND=win32
cmake --build "$root/build-win32" -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" "$@"
