// Registration with the default message functions.
#include "tests/support/default_grid_type.h"

#include "platform/gui/gui.h"

int32_t RegisterDefaultGridType(int32_t& gridType, std::string_view name,
                                SlotFunction gridFunction) {
  MessageFuncArray func;
  // The defaults fill the local table before it is registered; gridFunction is handed over
  // separately and sub stays as constructed.
  GuiGetDefaultMessageFuncArray(func);
  MessageSubArray sub;
  return GuiRegisterGridType(gridType, name, gridFunction, func, sub);
}
