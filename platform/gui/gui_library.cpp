// The library's start and close: message numbers, the program's default name and the label
// grid type.
#include "platform/gfx/gfx.h"
#include "platform/gui/gui.h"
#include "platform/gui/gui_label_type.h"
#include "platform/gui/gui_tables.h"
#include "platform/std/stdlib.h"

namespace {

// Starts and resets the library's shared tables. The start fills in the message numbers by name
// first, since label registration reads the redraw number, and the started flag makes a repeated
// call return without effect until the tables are reset. A name whose lookup fails gets 0, which
// gui::Is never matches.
int32_t Number(std::string_view name) {
  int32_t number = 0;
  if (GfxMessageNameToNumber(name, number) != 0) number = 0;
  return number;
}

gui::Messages LookUpMessages() {
  gui::Messages m;
  m.callback = Number("Callback");
  m.closeWindow = Number("CloseWindow");
  m.create = Number("Create");
  m.createWindow = Number("CreateWindow");
  m.getCallback = Number("GetCallback");
  m.getGridName = Number("GetGridName");
  m.getSmallestSize = Number("GetSmallestSize");
  m.getTextString = Number("GetTextString");
  m.hideWindow = Number("HideWindow");
  m.initialize = Number("Initialize");
  m.redraw = Number("Redraw");
  m.redrawn = Number("Redrawn");
  m.resize = Number("Resize");
  m.selection = Number("Selection");
  m.setCallback = Number("SetCallback");
  m.setColor = Number("SetColor");
  m.setColorExtra = Number("SetColorExtra");
  m.setGridName = Number("SetGridName");
  m.setGridProperties = Number("SetGridProperties");
  m.setTextArray = Number("SetTextArray");
  m.setTextString = Number("SetTextString");
  m.setTexture = Number("SetTexture");
  m.showWindow = Number("ShowWindow");
  m.windowClose = Number("WindowClose");
  m.windowCreate = Number("WindowCreate");
  m.windowRedraw = Number("WindowRedraw");
  m.windowRegister = Number("WindowRegister");
  m.lastMessage = Number("LastMessage");
  return m;
}

}  // namespace

void GuiLibraryStart() {
  gui::Tables& tables = gui::State();
  if (tables.started) return;
  // Set before the work below, so a call that comes back here during the start returns at once.
  tables.started = true;
  tables.messages = LookUpMessages();
  SetProgramName("GuiProgram");
  gui::RegisterLabelType();
}

void GuiLibraryClose() {
  // Assigning in place empties types, grids and windows and clears the started flag, while
  // references from State() still name the same object.
  gui::State() = gui::Tables();
}
