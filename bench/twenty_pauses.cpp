// The floor of the answer to a click, for bench/envelope.sh: the game's own 20 pauses (ten blink
// steps of two), timed once after one pause to warm up. Prints the milliseconds; opens no window.
#include <chrono>
#include <cstdio>

#include "game/routines.h"

int main() {
  Pause();
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 20; ++i)
    Pause();
  const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
  std::printf("%.3f\n", spent.count());
  return 0;
}
