// The library's tables and the look-ups every part of it shares.
#include "platform/gui/gui_tables.h"

#include <string>

#include "platform/rt/runtime.h"

namespace gui {

// Holds the one set of tables the library shares and the look-ups over it. The tables are built on
// the first call and returned by reference, so a change made through State() is seen by later
// callers. A missing grid gives nullptr, and GridOrDiagnostic also writes a line for it.
Tables& State() {
  static Tables tables;
  return tables;
}

void Diagnostic(std::string_view function, std::string_view what) {
  std::string line(function);
  line += "() : error ::: ";
  line += what;
  ConsoleWriteLine(line);
}

Grid* FindGrid(int32_t grid) {
  auto& grids = State().grids;
  auto it = grids.find(grid);
  return it == grids.end() ? nullptr : &it->second;
}

Grid* GridOrDiagnostic(std::string_view function, int32_t grid) {
  Grid* record = FindGrid(grid);
  if (record == nullptr) Diagnostic(function, "bad grid number " + std::to_string(grid));
  return record;
}

std::vector<int32_t> TopGridsOf(int32_t window) {
  std::vector<int32_t> top;
  // The map is walked by rising grid number, so the result has that order.
  for (const auto& [number, record] : State().grids) {
    if (record.window == window && record.parent == 0) top.push_back(number);
  }
  return top;
}

void RedrawGrid(int32_t grid) {
  GuiSendMessage(grid, State().messages.redraw, 0, 0, 0, 0, 0, 0);
}

}  // namespace gui
