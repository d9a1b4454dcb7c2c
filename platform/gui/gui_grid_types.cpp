// Grid types: registration with the grid function and copies of the two message tables, and
// the properties that new grids of the type start with.
#include <cctype>
#include <string>

#include "platform/gfx/gfx.h"
#include "platform/gui/gui.h"
#include "platform/gui/gui_tables.h"

namespace {

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

}  // namespace

int32_t GuiRegisterGridType(int32_t& gridType, std::string_view name, SlotFunction gridFunction,
                            MessageFuncArray& func, MessageSubArray& sub) {
  int32_t number = 0;
  if (DefineGridType(name, number) != 0) {
    gui::Diagnostic("GuiRegisterGridType",
                    "cannot register grid type \"" + std::string(name) + "\"");
    gridType = 0;
    return 1;
  }
  // A known name keeps its number and its properties; the function and tables are replaced.
  gui::GridType& type = gui::State().types[number];
  type.name = std::string(name);
  type.gridFunction = gridFunction;
  type.func = func;
  type.sub = sub;
  gridType = number;
  return 0;
}

int32_t GuiSetGridTypeProperty(int32_t gridType, std::string_view property, int32_t value) {
  auto& types = gui::State().types;
  auto it = types.find(gridType);
  if (it == types.end()) {
    gui::Diagnostic("GuiSetGridTypeProperty", "bad grid type " + std::to_string(gridType));
    return 1;
  }
  for (int32_t p = 0; p < gui::kPropCount; ++p) {
    if (SameNameIgnoringCase(property, gui::kPropertyNames[p])) {
      it->second.properties[p] = value;
      return 0;
    }
  }
  gui::Diagnostic("GuiSetGridTypeProperty", "unknown property \"" + std::string(property) + "\"");
  return 1;
}
