/*
 * A detached thread sleeps out the limit, then leaves through _Exit, which runs no destructors or
 * exit handlers that might hang too.
 */
#include "tests/support/watchdog.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

void StartWatchdog(unsigned seconds) {
  std::thread([seconds] {
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    std::fprintf(stderr, "still running after %u seconds: ended by the watchdog\n", seconds);
    std::fflush(stderr);
    std::_Exit(2);
  }).detach();
}
