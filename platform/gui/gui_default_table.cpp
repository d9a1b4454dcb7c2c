// The table of default message functions that a grid type starts from.
#include <utility>

#include "platform/gfx/gfx.h"
#include "platform/gui/gui.h"
#include "platform/gui/gui_messages.h"
#include "platform/gui/gui_tables.h"

namespace {

// Entries beyond "LastMessage", so that a grid function may add a few messages of its own.
constexpr int32_t kExtraEntries = 64;

}  // namespace

int32_t GuiGetDefaultMessageFuncArray(MessageFuncArray& func) {
  const gui::Messages& m = gui::State().messages;
  // Asked again: names registered after the library's start lengthen the table.
  int32_t last = m.lastMessage;
  if (GfxMessageNameToNumber("LastMessage", last) != 0) last = m.lastMessage;
  if (last < 0) last = 0;

  MessageFuncArray table(static_cast<size_t>(last) + 1 + kExtraEntries, nullptr);
  const std::pair<int32_t, SlotFunction> entries[] = {
      {m.setCallback, GuiSetCallback},
      {m.getCallback, GuiGetCallback},
      {m.initialize, GuiInitialize},
      {m.setGridProperties, GuiSetGridProperties},
      {m.setGridName, GuiSetGridName},
      {m.getGridName, GuiGetGridName},
      {m.setColor, GuiSetColor},
      {m.setColorExtra, GuiSetColorExtra},
      {m.setTexture, GuiSetTexture},
      {m.setTextString, GuiSetTextString},
      {m.getTextString, GuiGetTextString},
      {m.setTextArray, GuiSetTextArray},
      {m.showWindow, GuiShowWindow},
      {m.hideWindow, GuiHideWindow},
      {m.closeWindow, GuiCloseWindow},
      {m.resize, GuiResize},
      {m.getSmallestSize, GuiGetSmallestSize},
      {m.redraw, GuiRedraw},
  };
  for (const auto& [number, function] : entries) {
    // A name the graphics library never registered has no number and no entry.
    if (number > 0 && static_cast<size_t>(number) < table.size()) {
      table[static_cast<size_t>(number)] = function;
    }
  }
  func = std::move(table);
  return 0;
}
