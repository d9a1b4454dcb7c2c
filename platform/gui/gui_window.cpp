// The window function of GUI windows: creating a window, registering its grid, and turning the
// window traffic of the graphics library into messages for the window's grids.
#include <string>

#include "platform/gfx/gfx.h"
#include "platform/gfx/gfx_toolkit.h"
#include "platform/gui/gui.h"
#include "platform/gui/gui_tables.h"

namespace {

// Opens windows, ties a grid to each and passes window events on to grids. Creation enters the
// window with grid 0; registration then replaces that with a real grid, which must already belong
// to the window. A close event goes to the registered grid alone, while a redraw goes to the
// window's grids whether or not one is registered. Messages other than these four return 0 with
// nothing done.
constexpr std::string_view kFunction = "GuiWindow";

int32_t CreateWindow(Slot& window, const Slot& x, const Slot& y, const Slot& width,
                     const Slot& height, const Slot& type, const Slot& display) {
  int32_t number = 0;
  if (OpenWindow(number, type.number, x.number, y.number, width.number, height.number, GuiWindow,
                 display.text) != 0 ||
      number == 0) {
    gui::Diagnostic(kFunction, "cannot create a window of " + std::to_string(width.number) + " x " +
                                   std::to_string(height.number));
    window = 0;
    return 1;
  }
  // 0 marks a window without a registered grid, so a close event before registration sends
  // nothing.
  gui::State().windowGrid[number] = 0;
  window = number;
  return 0;
}

// The grid becomes the window's grid: the title, a client area of the grid's size at the same
// place, and the grid's size limits.
int32_t RegisterGrid(int32_t window, const Slot& grid, Slot& r0, const Slot& title) {
  const gui::Grid* record = gui::FindGrid(grid.number);
  if (record == nullptr || record->window != window) {
    gui::Diagnostic(kFunction, "bad grid number " + std::to_string(grid.number) + " for window " +
                                   std::to_string(window));
    return 1;
  }
  // Copied out because the calls below leave the library, and the record pointer must not be used
  // across them.
  const int32_t width = record->width;
  const int32_t height = record->height;
  const gui::Properties properties = record->properties;

  gui::State().windowGrid[window] = grid.number;
  ChangeWindowCaption(window, title.text);
  GfxSetClientSize(window, width, height);
  const auto& minW = properties[gui::kPropMinWidth];
  const auto& minH = properties[gui::kPropMinHeight];
  const auto& maxW = properties[gui::kPropMaxWidth];
  const auto& maxH = properties[gui::kPropMaxHeight];
  // One limit is enough to send all four, with 0 for those unset: a minimum width of 200 alone
  // passes 200, 0, 0, 0.
  if (minW || minH || maxW || maxH) {
    GfxSetSizeLimits(window, minW.value_or(0), minH.value_or(0), maxW.value_or(0),
                     maxH.value_or(0));
  }
  r0 = window;
  return 0;
}

int32_t RegisteredGrid(int32_t window) {
  // A find, unlike operator[], adds no entry for a window that is not in the table.
  const auto& windows = gui::State().windowGrid;
  auto it = windows.find(window);
  return it == windows.end() ? 0 : it->second;
}

}  // namespace

int32_t GuiWindow(Slot& window, Slot& message, Slot& v0, Slot& v1, Slot& v2, Slot& v3, Slot& r0,
                  Slot& r1) {
  const gui::Messages& m = gui::State().messages;
  if (gui::Is(message.number, m.windowCreate)) {
    return CreateWindow(window, v0, v1, v2, v3, r0, r1);
  }
  if (gui::Is(message.number, m.windowRegister)) return RegisterGrid(window.number, v0, r0, r1);
  if (gui::Is(message.number, m.windowClose)) {
    const int32_t grid = RegisteredGrid(window.number);
    if (grid != 0) GuiSendMessage(grid, m.closeWindow, 0, 0, 0, 0, 0, 0);
    return 0;
  }
  if (gui::Is(message.number, m.windowRedraw)) {
    gui::RedrawWindow(window.number);
    return 0;
  }
  return 0;
}
