# Sourced by test.sh and sanitize.sh, after stages.sh: the suite's stage groups. Each group builds
# a folder of its own and then runs the stages that test it side by side. Each desktop stage has
# an Xvfb server of its own, and runs its tests one at a time: they read the screen.
# Needs $root, the top of the source tree.
# shellcheck shell=bash

# The builds share the cores by what each costs, in fifths of them: the ASan build takes twice
# as long as any other. CMAKE_BUILD_PARALLEL_LEVEL also reaches scripts/build.sh and
# scripts/windows-build.sh. Builds run at the lowest priority (nice 10): the desktop tests next
# to them wait for what they see on the screen.
share_cores() {
  export CMAKE_BUILD_PARALLEL_LEVEL=$((($(nproc) * $1 + 4) / 5))
}
test_jobs=$((($(nproc) + 1) / 2))

# configure_and_build DIR CMAKE_OPTIONS...
configure_and_build() {
  cmake -S "$root" -B "$1" "${@:2}" && nice -n 10 cmake --build "$1"
}

# headless DIR TIMEOUT: every test but the desktop tests; one that hangs fails after TIMEOUT
# seconds instead of holding up the run. They wait on nothing but themselves, so they run below
# the desktop tests' priority, and the builds below theirs.
headless() {
  SDL_VIDEODRIVER=offscreen nice -n 5 ctest --test-dir "$1" -LE desktop --output-on-failure \
    -j"$test_jobs" --timeout "$2"
}

# desktop --no-wm|--openbox DIR
desktop() {
  "$root/scripts/with-xvfb.sh" "$root/scripts/desktop-tests.sh" "$1" "$2"
}

# test_stages PREFIX DIR TIMEOUT [ROUND...]: the headless tests and one desktop stage for each
# round (no-wm, openbox), side by side, named PREFIXheadless and PREFIXdesktop-ROUND.
test_stages() {
  local prefix=$1 dir=$2 timeout=$3 round
  stage "${prefix}headless" headless "$dir" "$timeout" &
  for round in "${@:4}"; do
    stage "${prefix}desktop-$round" desktop "--$round" "$dir" &
  done
  wait
}

# build/, the configuration play.sh builds.
plain_group() {
  share_cores 1
  prerequisite build nice -n 10 "$root/scripts/build.sh"
  test_stages "" "$root/build" 120 no-wm openbox
}

# build-release/, the configuration distributions build, with warnings as errors.
release_group() {
  share_cores 1
  prerequisite release-build configure_and_build "$root/build-release" \
    -DCMAKE_BUILD_TYPE=Release -DTAVORIN_WERROR=ON
  test_stages release- "$root/build-release" 120
}

# build-win32/, cross-built, and its tests under Wine.
windows_group() {
  share_cores 1
  stage windows "$root/scripts/windows-test.sh"
}

# build-asan/: AddressSanitizer + UndefinedBehaviorSanitizer, LeakSanitizer at exit.
# build-tsan/: ThreadSanitizer (the SDL backend presents from a thread of its own).
# The whole suite on each; any finding ends the program that made it with a failure, so the test
# fails.
sanitizer_group() {
  local kind=$1 option cores supp="$root/scripts/sanitize"
  case "$kind" in
    asan) option=-DTAVORIN_SANITIZE=ON cores=2 ;;
    tsan) option=-DTAVORIN_TSAN=ON cores=1 ;;
  esac
  share_cores "$cores"
  export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1"
  export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
  # print_suppressions=0: the desktop tests check what the program writes to stderr.
  export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0"
  export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$supp/tsan.supp"
  # Under ThreadSanitizer the drawing's copies run many times slower: shorter hostile runs (a
  # third of the full length) still cover every kind of event and keep well within the test's
  # watchdog under load.
  if [[ "$kind" == tsan ]]; then
    export TAVORIN_HOSTILE_EVENTS="${TAVORIN_HOSTILE_EVENTS:-30000}"
  fi

  prerequisite "$kind-build" configure_and_build "$root/build-$kind" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVORIN_BENCH=OFF -DTAVORIN_WERROR=ON "$option"
  test_stages "$kind-" "$root/build-$kind" 300 no-wm openbox
}
