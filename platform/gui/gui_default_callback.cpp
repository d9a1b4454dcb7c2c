// Default message functions around a grid's callback: setting and reading it, and the two
// messages that are only reported to the owner.
#include "platform/gui/gui_messages.h"
#include "platform/gui/gui_tables.h"

int32_t GuiSetCallback(Slot& grid, Slot& message, Slot& v0, Slot& v1, Slot& v2, Slot& v3, Slot& r0,
                       Slot& r1) {
  gui::Grid* record = gui::GridOrDiagnostic("GuiSetCallback", grid.number);
  if (record == nullptr) return 1;
  // Only the function is taken from v1 and only the numbers from the other slots; any text or
  // lines in them are not kept. Setting again replaces the whole callback.
  record->callback = {v0.number, v1.function, v2.number, v3.number, r0.number, r1.number};
  return 0;
}

int32_t GuiGetCallback(Slot& grid, Slot& message, Slot& v0, Slot& v1, Slot& v2, Slot& v3, Slot& r0,
                       Slot& r1) {
  const gui::Grid* record = gui::GridOrDiagnostic("GuiGetCallback", grid.number);
  if (record == nullptr) return 1;
  const gui::CallbackRecord& callback = record->callback;
  // Each value returns in the slot it was set from, so what this call delivers can be passed to
  // GuiSetCallback unchanged.
  v0 = callback.grid;
  v1 = callback.function;
  v2 = callback.v2;
  v3 = callback.v3;
  r0 = callback.kid;
  r1 = callback.r1;
  return 0;
}

int32_t GuiInitialize(Slot& grid, Slot& message, Slot& v0, Slot& v1, Slot& v2, Slot& v3, Slot& r0,
                      Slot& r1) {
  // GuiCallback takes its message by reference, so it gets a local slot and the caller's `message`
  // stays as it was.
  Slot reported = gui::State().messages.initialize;
  return GuiCallback(grid, reported, v0, v1, v2, v3, r0, r1);
}

int32_t GuiCloseWindow(Slot& grid, Slot& message, Slot& v0, Slot& v1, Slot& v2, Slot& v3, Slot& r0,
                       Slot& r1) {
  // Nothing is hidden or closed here. The owner's callback is told and decides, and its result is
  // passed back.
  Slot reported = gui::State().messages.closeWindow;
  return GuiCallback(grid, reported, v0, v1, v2, v3, r0, r1);
}
