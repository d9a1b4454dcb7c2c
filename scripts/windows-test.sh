#!/usr/bin/env bash
# Builds the Windows program with mingw-w64 and tests it under Wine: checks that every program
# imports system DLLs only and that tavorin.exe holds no test seam, runs the test programs
# (build-win32/tests/*.exe) and then the smoke test of the real program
# (tests/wine/test_wine_smoke.py), in a private Xvfb without a window manager and a fresh Wine
# prefix under a temporary folder. Installs what is missing first (scripts/install-deps.sh
# --windows). Prints a summary and exits non-zero only when something failed.
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build-win32

# Re-run inside a private X server: Wine needs one even to create a hidden window.
if [[ "${1:-}" != "--inside-xvfb" ]]; then
  "$root/scripts/install-deps.sh" --windows ||
    { echo "windows-test: FAILED: cannot install what it needs" >&2; exit 1; }
  unset DISPLAY
  exec "$root/scripts/with-xvfb.sh" "$0" --inside-xvfb
fi

failed=()
summary=()
note() { summary+=("$1"); echo "windows-test: $1"; }

echo "== windows build"
# On a build failure the programs that could be built are still tested.
# Below the priority of the tests, which may run next to it (scripts/test.sh).
if ! nice -n 10 "$root/scripts/windows-build.sh" -- -k; then
  failed+=("the Windows build")
  echo "windows-test: FAILED: the Windows build; testing what was built" >&2
fi
if [[ ! -f "$build/tavorin.exe" ]]; then
  echo "windows-test: FAILED: no $build/tavorin.exe" >&2
  exit 1
fi

echo "== imports"
allowed='^(kernel32|user32|gdi32|msvcrt|advapi32|shell32|ole32|ws2_32)\.dll$'
programs=("$build/tavorin.exe" "$build"/tests/*.exe)
for exe in "${programs[@]}"; do
  while read -r dll; do
    if ! [[ "${dll,,}" =~ $allowed ]]; then
      failed+=("$(basename "$exe") imports $dll")
    fi
  done < <(x86_64-w64-mingw32-objdump -p "$exe" | awk '/DLL Name:/ {print $3}')
done
note "imports checked in ${#programs[@]} programs"

echo "== test seams"
if seams=$(ctest --test-dir "$build" -L seams --output-on-failure 2>&1); then
  note "no test seam in tavorin.exe"
else
  failed+=("test seams in tavorin.exe")
  echo "$seams" >&2
fi

tmp=$(mktemp -d)
export WINEPREFIX=$tmp/prefix
export WINEARCH=win64
export WINEDLLOVERRIDES="mscoree,mshtml="  # no Mono or Gecko installer
export WINEDEBUG=-all
export TZ=UTC LC_ALL=C.UTF-8
logs=$tmp/logs
mkdir -p "$WINEPREFIX" "$logs"
cleanup() {
  wineserver -k 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT

echo "== wine prefix"
# One persistent server for every run: the runs' helper processes then hold no pipes of ours.
wineserver -p
if ! timeout 120 wineboot -i >"$logs/wineboot.log" 2>&1; then
  echo "windows-test: FAILED: wineboot (log below)" >&2
  cat "$logs/wineboot.log" >&2
  exit 1
fi
# Without a window manager Wine draws the frames itself and does not wait for one.
timeout 60 wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f \
  >"$logs/reg.log" 2>&1 || failed+=("registry setting Managed=N")

# The programs mostly wait on Wine, so they run side by side: each in parts (GoogleTest's
# shards, so that a long program does not hold up the rest), at most $jobs parts at a time.
parts=3
jobs=$(($(nproc) > 4 ? $(nproc) / 2 : 2))
echo "== tests under wine, in $parts parts each, $jobs parts at a time"
# run_part EXE INDEX: output to $logs/NAME.INDEX.log; status and seconds to NAME.INDEX.result.
run_part() {
  local name start status=0
  name=$(basename "$1" .exe)
  start=$SECONDS
  GTEST_TOTAL_SHARDS=$parts GTEST_SHARD_INDEX=$2 timeout 300 wine "$1" \
    >"$logs/$name.$2.log" 2>&1 || status=$?
  echo "$status $((SECONDS - start))" >"$logs/$name.$2.result"
}
running=0
for exe in "$build"/tests/*.exe; do
  for ((index = 0; index < parts; index++)); do
    if ((running == jobs)); then
      wait -n
      ((running--))
    fi
    run_part "$exe" "$index" &
    ((running++))
  done
done
wait

for exe in "$build"/tests/*.exe; do
  name=$(basename "$exe" .exe)
  tests=0 longest=0 bad=()
  for ((index = 0; index < parts; index++)); do
    read -r status seconds <"$logs/$name.$index.result"
    ((seconds > longest)) && longest=$seconds
    count=$(tr -d '\r' <"$logs/$name.$index.log" |
      sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\?\.$/\1/p' | head -1)
    tests=$((tests + ${count:-0}))
    ((status == 0)) || bad+=("$index:$status")
  done
  if ((${#bad[@]} == 0)); then
    note "passed $name in $longest s: $tests tests"
    continue
  fi
  failed+=("$name")
  for part in "${bad[@]}"; do
    echo "windows-test: FAILED $name, part ${part%%:*}, status ${part#*:}; its output ends:" >&2
    tr -d '\r' <"$logs/$name.${part%%:*}.log" | tail -40 >&2
  done
done

echo "== smoke test of tavorin.exe under wine"
smoke_log=$logs/tavorin-smoke.log
if timeout 300 /usr/bin/python3 "$root/tests/wine/test_wine_smoke.py" "$build/tavorin.exe" \
  "$smoke_log"; then
  note "passed test_wine_smoke"
else
  failed+=("test_wine_smoke")
  echo "windows-test: the program's output:" >&2
  tr -d '\r' <"$smoke_log" | tail -20 >&2
  if [[ -f "$smoke_log.ppm" ]]; then
    mkdir -p "$build/failures" && cp "$smoke_log.ppm" "$build/failures/smoke-screen.ppm"
    echo "windows-test: screen at the failure: $build/failures/smoke-screen.ppm" >&2
  fi
fi

echo "== summary"
printf '  %s\n' "${summary[@]}"
if ((${#failed[@]})); then
  printf 'windows-test: FAILED: %s\n' "${failed[@]}" >&2
  exit 1
fi
echo "windows-test: all Windows checks passed"
