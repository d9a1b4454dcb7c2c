// How a plain grid draws itself: its background, its border, then its kids.
#include <vector>

#include "platform/gfx/gfx_toolkit.h"
#include "platform/gui/gui_messages.h"
#include "platform/gui/gui_tables.h"

namespace gui {

void DrawBackgroundAndBorder(int32_t grid) {
  const Grid* record = FindGrid(grid);
  GridGeometry geometry;
  if (record == nullptr || GfxGridGeometry(grid, geometry) != 0) return;
  const int32_t w = geometry.width;
  const int32_t h = geometry.height;
  GfxFillPixels(grid, record->colours[kColourBackground], 0, 0, w, h);
  if (record->border != kBorderRaise1 && record->border != kBorderLower1) return;

  // A one-pixel edge: light at the top and left and dark at the bottom and right for a raised
  // border, the other way round for a lowered one.
  const bool raised = record->border == kBorderRaise1;
  const int32_t light = record->colours[kColourHighlight];
  const int32_t dark = record->colours[kColourLowlight];
  const int32_t topLeft = raised ? light : dark;
  const int32_t bottomRight = raised ? dark : light;
  GfxFillPixels(grid, topLeft, 0, 0, w, 1);
  GfxFillPixels(grid, topLeft, 0, 0, 1, h);
  GfxFillPixels(grid, bottomRight, 0, h - 1, w, 1);
  GfxFillPixels(grid, bottomRight, w - 1, 0, 1, h);
}

void RedrawKids(int32_t grid) {
  const Grid* record = FindGrid(grid);
  if (record == nullptr) return;
  const std::vector<int32_t> kids = record->kids;  // drawing may change the tables
  for (int32_t kid : kids)
    RedrawGrid(kid);
}

}  // namespace gui

int32_t GuiRedraw(Slot& grid, Slot& message, Slot& v0, Slot& v1, Slot& v2, Slot& v3, Slot& r0,
                  Slot& r1) {
  if (gui::GridOrDiagnostic("GuiRedraw", grid.number) == nullptr) return 1;
  gui::DrawBackgroundAndBorder(grid.number);
  gui::RedrawKids(grid.number);
  return 0;
}
