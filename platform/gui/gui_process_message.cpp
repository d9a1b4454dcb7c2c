// The standard processing of a message for a grid of a given type: creation passes, bad
// numbers are refused, messages for a kid go to the kid, and the rest run the type's message
// function.
#include <string>

#include "platform/gui/gui.h"
#include "platform/gui/gui_tables.h"

namespace {

constexpr std::string_view kFunction = "GuiProcessMessage";

// Messages in which r0 is a kid number of their own, not the kid to deliver to.
bool KeepsKidNumber(int32_t message) {
  const gui::Messages& m = gui::State().messages;
  return gui::Is(message, m.callback) || gui::Is(message, m.getCallback) ||
         gui::Is(message, m.setCallback);
}

SlotFunction MessageFunction(int32_t gridType, int32_t message) {
  const auto& types = gui::State().types;
  auto type = types.find(gridType);
  if (type == types.end()) return nullptr;
  const MessageFuncArray& func = type->second.func;
  if (message < 0 || static_cast<size_t>(message) >= func.size()) return nullptr;
  return func[static_cast<size_t>(message)];
}

}  // namespace

int32_t GuiProcessMessage(Slot& grid, Slot& message, Slot& v0, Slot& v1, Slot& v2, Slot& v3,
                          Slot& r0, Slot& r1, int32_t gridType) {
  const gui::Messages& m = gui::State().messages;
  if (gui::Is(message.number, m.create) || gui::Is(message.number, m.createWindow)) return 0;
  if (grid.number == 0 && message.number == 0) return 0;
  if (message.number < 1) {
    gui::Diagnostic(kFunction, "bad message number " + std::to_string(message.number));
    return 1;
  }
  const gui::Grid* record = gui::GridOrDiagnostic(kFunction, grid.number);
  if (record == nullptr) return 1;
  if (record->type != gridType) {
    gui::Diagnostic(kFunction, "grid " + std::to_string(grid.number) + " is not of grid type " +
                                   std::to_string(gridType));
    return 1;
  }

  if (r0.number > 0 && !KeepsKidNumber(message.number)) {
    if (static_cast<size_t>(r0.number) > record->kids.size()) return 0;
    Slot kid = record->kids[static_cast<size_t>(r0.number) - 1];
    const gui::Grid* kidRecord = gui::FindGrid(kid.number);
    SlotFunction kidFunction = kidRecord == nullptr ? nullptr : kidRecord->function;
    if (kidFunction == nullptr) return 0;
    Slot kidMessage = message.number;
    Slot kidR0 = 0;
    kidFunction(kid, kidMessage, v0, v1, v2, v3, kidR0, r1);
    return r0.number;
  }

  SlotFunction function = MessageFunction(gridType, message.number);
  if (function != nullptr) function(grid, message, v0, v1, v2, v3, r0, r1);
  return 0;
}
