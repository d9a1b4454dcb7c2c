// Default message functions for a grid's place and size.
#include <string>
#include <vector>

#include "platform/gfx/gfx_toolkit.h"
#include "platform/gui/gui_messages.h"
#include "platform/gui/gui_tables.h"

namespace {

// Places the graphics grid of `grid` and of all its kids from their relative rectangles, with
// `grid` at the window position (x, y).
void PlaceTree(int32_t grid, int32_t x, int32_t y) {
  // Each kid's window position is its parent's plus its own relative place. With the grid at (100,
  // 50), a kid at (10, 5) lands at (110, 55), and that kid's own kid at (2, 3) at (112, 58).
  const gui::Grid* record = gui::FindGrid(grid);
  if (record == nullptr) return;
  GfxMoveGrid(grid, x, y, record->width, record->height);
  for (int32_t kid : record->kids) {
    const gui::Grid* kidRecord = gui::FindGrid(kid);
    if (kidRecord != nullptr) PlaceTree(kid, x + kidRecord->x, y + kidRecord->y);
  }
}

}  // namespace

// Takes the new place in v0 and v1, relative to the parent, and the new size in v2 and v3. The
// grid's whole subtree moves along, while the kids keep their relative places and their sizes.
int32_t GuiResize(Slot& grid, Slot& message, Slot& v0, Slot& v1, Slot& v2, Slot& v3, Slot& r0,
                  Slot& r1) {
  constexpr const char* kFunction = "GuiResize";
  gui::Grid* record = gui::GridOrDiagnostic(kFunction, grid.number);
  if (record == nullptr) return 1;

  int64_t originX = 0;
  int64_t originY = 0;
  // The parent's window position comes from the graphics library, because the GUI record holds
  // only relative ones. A grid without a parent counts from the window's origin.
  if (record->parent != 0) {
    GridGeometry parent;
    if (GfxGridGeometry(record->parent, parent) != 0) {
      gui::Diagnostic(kFunction, "bad parent grid " + std::to_string(record->parent));
      return 1;
    }
    originX = parent.x;
    originY = parent.y;
  }
  const int64_t windowX = originX + v0.number;
  const int64_t windowY = originY + v1.number;
  if (windowX != static_cast<int32_t>(windowX) || windowY != static_cast<int32_t>(windowY)) {
    gui::Diagnostic(kFunction, "position out of range");
    return 1;
  }

  // A place or size the graphics library refuses leaves the grid as it was.
  const int32_t width = v2.number >= 1 ? v2.number : record->width;
  // A side below 1 keeps its present length: v2 = 0 and v3 = 40 turn a grid of 200 x 30 into 200 x
  // 40.
  const int32_t height = v3.number >= 1 ? v3.number : record->height;
  const int32_t x = static_cast<int32_t>(windowX);
  const int32_t y = static_cast<int32_t>(windowY);
  if (GfxMoveGrid(grid.number, x, y, width, height) != 0) {
    gui::Diagnostic(kFunction, "cannot place grid " + std::to_string(grid.number) + " at " +
                                   std::to_string(x) + ", " + std::to_string(y) + " with " +
                                   std::to_string(width) + " x " + std::to_string(height));
    return 1;
  }

  record->x = v0.number;
  record->y = v1.number;
  record->width = width;
  record->height = height;
  // Must follow the update of the record, from which PlaceTree reads width and height. It places
  // this grid once more at the same spot and then its kids.
  PlaceTree(grid.number, x, y);
  return 0;
}

int32_t GuiGetSmallestSize(Slot& grid, Slot& message, Slot& v0, Slot& v1, Slot& v2, Slot& v3,
                           Slot& r0, Slot& r1) {
  const gui::Grid* record = gui::GridOrDiagnostic("GuiGetSmallestSize", grid.number);
  if (record == nullptr) return 1;
  // Answers in v2 and v3, the slots GuiResize reads a size from. A minimum that was never set is
  // answered with the current size, so such a grid counts as unable to shrink.
  v2 = record->properties[gui::kPropMinWidth].value_or(record->width);
  v3 = record->properties[gui::kPropMinHeight].value_or(record->height);
  return 0;
}
