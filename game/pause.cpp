// The busy pause between blink steps. It has a file of its own so that sanitizer builds can
// compile it without instrumentation (see CMakeLists.txt): it only counts, and instrumented it
// runs 10 to 30 times slower and holds up every test that plays.
#include "game/routines.h"
#include "game/state.h"

// The delay is the loop itself: every increment is stored, so the optimiser keeps all of them.
// The loop is a few bytes long, and one that straddles a boundary of the processor's instruction
// fetch runs at half the speed; aligning the routine keeps it inside one, so the pause lasts as
// long wherever the linker puts it (in any program that calls it).
__attribute__((aligned(64))) void Pause() {
  const Int32 limit = 10000000;
  delayCounter = 1;
  KeepInMemory(delayCounter);
  while (delayCounter <= limit) {
    delayCounter = delayCounter + 1;
    KeepInMemory(delayCounter);
  }
}
