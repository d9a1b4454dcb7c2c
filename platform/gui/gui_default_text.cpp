// Default message functions for a grid's text string and text lines. The grid keeps copies;
// the caller's slot is left as it was.
#include "platform/gfx/gfx_toolkit.h"
#include "platform/gui/gui_messages.h"
#include "platform/gui/gui_tables.h"

namespace {

// A grid in a shown window shows a new text at once; a hidden window draws when it is shown,
// so nothing (the font above all) is loaded for a window nobody sees yet.
void RedrawIfShown(int32_t grid) {
  GridGeometry geometry;
  if (GfxGridGeometry(grid, geometry) == 0 && GfxWindowVisible(geometry.window)) {
    gui::RedrawGrid(grid);
  }
}

}  // namespace

int32_t GuiSetTextString(Slot& grid, Slot& message, Slot& v0, Slot& v1, Slot& v2, Slot& v3,
                         Slot& r0, Slot& r1) {
  gui::Grid* record = gui::GridOrDiagnostic("GuiSetTextString", grid.number);
  if (record == nullptr) return 1;
  record->text = r1.text;
  RedrawIfShown(grid.number);
  return 0;
}

int32_t GuiGetTextString(Slot& grid, Slot& message, Slot& v0, Slot& v1, Slot& v2, Slot& v3,
                         Slot& r0, Slot& r1) {
  const gui::Grid* record = gui::GridOrDiagnostic("GuiGetTextString", grid.number);
  if (record == nullptr) return 1;
  r1.text = record->text;
  return 0;
}

int32_t GuiSetTextArray(Slot& grid, Slot& message, Slot& v0, Slot& v1, Slot& v2, Slot& v3, Slot& r0,
                        Slot& r1) {
  gui::Grid* record = gui::GridOrDiagnostic("GuiSetTextArray", grid.number);
  if (record == nullptr) return 1;
  record->lines = r1.lines;
  RedrawIfShown(grid.number);
  return 0;
}
