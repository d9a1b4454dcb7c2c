// Creating a GUI grid: a graphics-library grid at the window position of its rectangle, and
// the GUI's own record, which starts with its type's properties.
#include <string>

#include "platform/gfx/gfx.h"
#include "platform/gfx/gfx_toolkit.h"
#include "platform/gui/gui.h"
#include "platform/gui/gui_tables.h"

namespace {

constexpr std::string_view kFunction = "GuiCreateGrid";

// Applies the type's look properties to a new grid record.
void StartWithType(gui::Grid& grid, const gui::GridType& type) {
  // All properties are copied, not just the four looks below, because GuiGetSmallestSize later
  // reads the minimum sizes from the grid's own copy.
  grid.properties = type.properties;
  const gui::Properties& p = type.properties;
  // A property the type never set holds no value, and the record then keeps its initial border.
  // The next three follow the same rule.
  if (p[gui::kPropBorder]) grid.border = *p[gui::kPropBorder];
  if (p[gui::kPropTexture]) grid.texture = *p[gui::kPropTexture];
  if (p[gui::kPropAlign]) grid.align = *p[gui::kPropAlign];
  if (p[gui::kPropJustify]) grid.justify = *p[gui::kPropJustify];
}

}  // namespace

int32_t GuiCreateGrid(Slot& grid, int32_t gridType, Slot& x, Slot& y, Slot& width, Slot& height,
                      int32_t window, int32_t parent, SlotFunction gridFunction) {
  // Cleared before any check, so every failing return leaves 0 in the caller's slot.
  grid.number = 0;
  gui::Tables& tables = gui::State();
  auto type = tables.types.find(gridType);
  if (type == tables.types.end()) {
    gui::Diagnostic(kFunction, "bad grid type " + std::to_string(gridType));
    return 1;
  }
  if (width.number < 1 || height.number < 1) {
    gui::Diagnostic(kFunction, "bad size " + std::to_string(width.number) + " x " +
                                   std::to_string(height.number));
    return 1;
  }

  // A kid lies relative to its parent; the graphics library gets the window position.
  int32_t windowX = x.number;
  int32_t windowY = y.number;
  if (parent != 0) {
    const gui::Grid* parentRecord = gui::FindGrid(parent);
    GridGeometry parentGeometry;
    // The parent must be a GUI grid of the same window, since its window position is added to the
    // kid's. The record is tested first, so the graphics library is asked only about a parent the
    // GUI knows.
    if (parentRecord == nullptr || parentRecord->window != window ||
        GfxGridGeometry(parent, parentGeometry) != 0) {
      gui::Diagnostic(kFunction, "bad parent grid " + std::to_string(parent));
      return 1;
    }
    int64_t sumX = int64_t{parentGeometry.x} + x.number;
    int64_t sumY = int64_t{parentGeometry.y} + y.number;
    // The sums are made in 64 bits and must survive the cast unchanged. A parent at 2147483647
    // with a kid at 1 gives 2147483648, which does not fit and is refused.
    if (sumX != static_cast<int32_t>(sumX) || sumY != static_cast<int32_t>(sumY)) {
      gui::Diagnostic(kFunction, "position out of range");
      return 1;
    }
    windowX = static_cast<int32_t>(sumX);
    windowY = static_cast<int32_t>(sumY);
  }

  // A null function means the type's own, and the same choice goes to the graphics grid and to the
  // record.
  if (gridFunction == nullptr) gridFunction = type->second.gridFunction;
  int32_t number = 0;
  if (MakeGrid(number, gridType, windowX, windowY, width.number, height.number, window, 0,
               gridFunction) != 0 ||
      number == 0) {
    gui::Diagnostic(kFunction, "cannot create a grid in window " + std::to_string(window));
    return 1;
  }

  gui::Grid record;
  record.type = gridType;
  record.function = gridFunction;
  record.window = window;
  record.parent = parent;
  // The record keeps the position relative to the parent, unlike the graphics grid, which got the
  // window position. PlaceTree relies on this when it adds the positions up again.
  record.x = x.number;
  record.y = y.number;
  record.width = width.number;
  record.height = height.number;
  StartWithType(record, type->second);
  // The graphics library's number is also the key here, so one number reaches both records. This
  // happens only after MakeGrid has succeeded, so a failure leaves neither a record nor an entry
  // in the parent's kids.
  tables.grids[number] = std::move(record);
  if (parent != 0) tables.grids[parent].kids.push_back(number);
  grid.number = number;
  return 0;
}
