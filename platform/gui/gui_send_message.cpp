// Sending a message to a grid, and a grid's report to its owner through its callback.
#include <string>

#include "platform/gui/gui.h"
#include "platform/gui/gui_tables.h"

int32_t GuiSendMessage(Slot grid, Slot message, Slot v0, Slot v1, Slot v2, Slot v3, Slot r0,
                       Slot r1) {
  const gui::Grid* record = gui::GridOrDiagnostic("GuiSendMessage", grid.number);
  if (record == nullptr) return 1;
  SlotFunction function = record->function;
  if (function == nullptr) {
    gui::Diagnostic("GuiSendMessage", "grid " + std::to_string(grid.number) + " has no function");
    return 1;
  }
  return function(grid, message, v0, v1, v2, v3, r0, r1);
}

int32_t GuiCallback(Slot& grid, Slot& message, Slot& v0, Slot& v1, Slot& v2, Slot& v3, Slot& r0,
                    Slot& r1) {
  const gui::Grid* record = gui::GridOrDiagnostic("GuiCallback", grid.number);
  if (record == nullptr) return 1;
  // Copied out: the callback may change the tables.
  const gui::CallbackRecord callback = record->callback;
  if (callback.function == nullptr) return 0;

  const int32_t callbackMessage = gui::State().messages.callback;
  Slot toGrid = callback.grid;
  Slot kid = callback.kid == -1 ? r0 : Slot(callback.kid);
  if (gui::Is(message.number, callbackMessage)) {
    // A report passed on from a kid: it goes further up as it came, for the callback's grid.
    Slot passed = message;
    Slot a = v0, b = v1, c = v2, d = v3, reported = r1;
    return callback.function(toGrid, passed, a, b, c, d, kid, reported);
  }
  Slot passed = callbackMessage;
  Slot a = v0, b = v1;
  Slot c = callback.v2 == -1 ? v2 : Slot(callback.v2);
  Slot d = callback.v3 == -1 ? v3 : Slot(callback.v3);
  Slot reported = message.number;
  return callback.function(toGrid, passed, a, b, c, d, kid, reported);
}
