// The platform started for tests: RuntimeMain with an entry that returns at once.
#include "tests/support/platform_fixture.h"

#include <string>

#include "platform/gfx/gfx.h"
#include "platform/rt/runtime.h"
#include "tests/support/gfx_probe.h"

namespace {

int32_t ReturnAtOnce() {
  return 0;
}

int32_t NoProgramMain(InstanceHandle, InstanceHandle, const std::string&, int32_t) {
  return 0;
}

}  // namespace

void StartPlatformOnce() {
  static const bool started = [] {
    static int moduleMarker;
    RuntimeMain(&moduleMarker, nullptr, std::string(), 10, NoProgramMain, ReturnAtOnce, 0, 0);
    return true;
  }();
  (void)started;
}

void DispatchAll() {
  while (GfxPendingMessages() > 0)
    DispatchQueuedMessages(1);
}
