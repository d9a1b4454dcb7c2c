// The platform's text label: its grid type "GuiLabel" and its grid function.
#include "platform/gui/gui.h"
#include "platform/gui/gui_label_type.h"
#include "platform/gui/gui_tables.h"

namespace gui {

// Registers the label grid type and handles its grids' messages. The redraw entry is emptied, so a
// redraw passes through GuiProcessMessage without running a handler and the grid function then
// calls DrawLabel. Message numbers must be looked up before registration: with a redraw number of
// 0 the default handler would stay in place.
void RegisterLabelType() {
  Tables& tables = State();
  MessageFuncArray func;
  GuiGetDefaultMessageFuncArray(func);
  // The label draws itself, text included, rather than as a plain grid.
  const int32_t redraw = tables.messages.redraw;
  if (redraw > 0 && static_cast<size_t>(redraw) < func.size()) {
    func[static_cast<size_t>(redraw)] = nullptr;
  }
  MessageSubArray sub;
  int32_t type = 0;
  if (GuiRegisterGridType(type, "GuiLabel", GuiLabel, func, sub) != 0) return;
  tables.labelType = type;
  GuiSetGridTypeProperty(type, "border", kBorderRaise1);
  GuiSetGridTypeProperty(type, "texture", kTextureRaise1);
  GuiSetGridTypeProperty(type, "align", kAlignMiddleCenter);
  GuiSetGridTypeProperty(type, "justify", kJustifyCenter);
}

}  // namespace gui

int32_t GuiLabel(Slot& grid, Slot& message, Slot& v0, Slot& v1, Slot& v2, Slot& v3, Slot& r0,
                 Slot& r1) {
  const gui::Tables& tables = gui::State();
  const int32_t labelType = tables.labelType;
  if (gui::Is(message.number, tables.messages.create)) {
    return GuiCreateGrid(grid, labelType, v0, v1, v2, v3, r0.number, r1.number, GuiLabel);
  }
  // Nonzero means the message was refused or went to a kid, so the label must not draw itself for
  // it.
  if (GuiProcessMessage(grid, message, v0, v1, v2, v3, r0, r1, labelType) != 0) return 0;
  if (gui::Is(message.number, gui::State().messages.redraw)) gui::DrawLabel(grid.number);
  return 0;
}
