// The graphics library's start and close, its error number and the display.
#include <cstdlib>
#include <string>

#include "platform/backend/backend.h"
#include "platform/gfx/gfx.h"
#include "platform/gfx/gfx_tables.h"
#include "platform/gfx/gfx_toolkit.h"
#include "platform/rt/runtime.h"

using gfx::State;

// Brings the desktop backend and the shared tables up and down together: the started flag makes a
// repeated start or close do nothing, and the metrics query fails without it. A display that
// cannot be opened ends the process with status 1.
void GfxLibraryStart() {
  gfx::Tables& t = State();
  if (t.started) return;
  std::string error;
  if (!backend::Start(error)) {
    ConsoleWriteLine("Tavorin: " +
                     (error.empty() ? std::string("cannot open the display") : error));
    std::exit(1);
  }
  // The reset comes first, as it would wipe names registered before it.
  t = {};
  gfx::RegisterStartNames();
  t.started = true;
}

void GfxLibraryClose() {
  gfx::Tables& t = State();
  if (!t.started) return;
  for (size_t key = 1; key < t.windows.size(); ++key)
    if (t.windows[key].open) backend::CloseWindow(static_cast<int32_t>(key));
  // The tables keep the window pixels until the backend has stopped, since its presenter thread
  // may still read them.
  backend::Stop();
  t = {};
}

int32_t GfxErrorNumber() {
  return State().error;
}

int32_t QueryDisplayMetrics(std::string_view displayName, int32_t& displayWidth,
                            int32_t& displayHeight, int32_t& borderWidth, int32_t& titleHeight) {
  // Zeroed first, so both failure returns leave zeros.
  displayWidth = 0;
  displayHeight = 0;
  borderWidth = 0;
  titleHeight = 0;
  if (!State().started) return gfx::Fail(kGfxErrorNotStarted);
  backend::DisplayMetrics metrics;
  if (!backend::QueryDisplayMetrics(metrics)) return gfx::Fail(kGfxErrorDisplay);
  displayWidth = metrics.width;
  displayHeight = metrics.height;
  borderWidth = metrics.borderWidth;
  titleHeight = metrics.titleHeight;
  return 0;
}
