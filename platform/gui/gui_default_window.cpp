// Default message functions that show and hide a grid's window.
#include "platform/gfx/gfx.h"
#include "platform/gui/gui_messages.h"
#include "platform/gui/gui_tables.h"

namespace gui {

void RedrawWindow(int32_t window) {
  for (int32_t top : TopGridsOf(window))
    RedrawGrid(top);
}

}  // namespace gui

int32_t GuiShowWindow(Slot& grid, Slot& message, Slot& v0, Slot& v1, Slot& v2, Slot& v3, Slot& r0,
                      Slot& r1) {
  const gui::Grid* record = gui::GridOrDiagnostic("GuiShowWindow", grid.number);
  if (record == nullptr) return 1;
  const int32_t window = record->window;
  // The first picture is drawn here: a desktop may never ask for it.
  gui::RedrawWindow(window);
  return GfxDisplayWindow(window) == 0 ? 0 : 1;
}

int32_t GuiHideWindow(Slot& grid, Slot& message, Slot& v0, Slot& v1, Slot& v2, Slot& v3, Slot& r0,
                      Slot& r1) {
  const gui::Grid* record = gui::GridOrDiagnostic("GuiHideWindow", grid.number);
  if (record == nullptr) return 1;
  return GfxHideWindow(record->window) == 0 ? 0 : 1;
}
