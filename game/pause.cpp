// The busy pause between blink steps. It has a file of its own so that sanitizer builds can
// compile it without instrumentation (see CMakeLists.txt): it only counts, and instrumented it
// runs 10 to 30 times slower and holds up every test that plays.
#include "game/routines.h"
#include "game/state.h"

// The delay is the loop itself: every increment is stored, so the optimiser keeps all of them.
void Pause() {
  const Int32 limit = 10000000;
  delayCounter = 1;
  KeepInMemory(delayCounter);
  while (delayCounter <= limit) {
    delayCounter = delayCounter + 1;
    KeepInMemory(delayCounter);
  }
}
