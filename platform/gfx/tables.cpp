// The graphics library's tables and the look-ups every operation starts with.
#include <cctype>

#include "platform/backend/backend.h"
#include "platform/gfx/gfx.h"
#include "platform/gfx/gfx_tables.h"

namespace gfx {

// Holds the one set of tables the library works on, made at the first call, and turns window and
// grid numbers into entries in it. The look-ups test the start before the number; on failure they
// record an error and return null, so a caller need only return -1.
Tables& State() {
  // Deliberately leaked, like the backend's own table: the backend may still be reading window
  // pixels on its presenter thread while exit() runs.
  static Tables* const tables = new Tables;
  return *tables;
}

int32_t Fail(int32_t error) {
  State().error = error;
  return -1;
}

bool SizeAllowed(int32_t width, int32_t height) {
  return width >= 1 && height >= 1 && width <= backend::kLargestSide &&
         height <= backend::kLargestSide;
}

Window* FindWindow(int32_t window) {
  Tables& t = State();
  if (!t.started) {
    Fail(kGfxErrorNotStarted);
    return nullptr;
  }
  if (window <= 0 || static_cast<size_t>(window) >= t.windows.size() || !t.windows[window].open) {
    Fail(kGfxErrorBadWindow);
    return nullptr;
  }
  return &t.windows[window];
}

// The pointer leads into a vector, so it does not outlast the vector's growth or the library's
// close.
Grid* FindGrid(int32_t grid) {
  Tables& t = State();
  if (!t.started) {
    Fail(kGfxErrorNotStarted);
    return nullptr;
  }
  if (grid <= 0 || static_cast<size_t>(grid) >= t.grids.size() || !t.grids[grid].used) {
    Fail(kGfxErrorBadGrid);
    return nullptr;
  }
  return &t.grids[grid];
}

int32_t Register(NameTable& table, const std::string& name) {
  auto found = table.numbers.find(name);
  if (found != table.numbers.end()) return found->second;
  // Read before the push, so number and index agree: with 5 names held, the new one gets 5.
  int32_t number = static_cast<int32_t>(table.names.size());
  table.names.push_back(name);
  table.numbers.emplace(name, number);
  return number;
}

int32_t Lookup(const NameTable& table, const std::string& name) {
  auto found = table.numbers.find(name);
  return found == table.numbers.end() ? -1 : found->second;
}

std::string LowerCase(std::string_view name) {
  std::string lower(name);
  // tolower is undefined for most negative values, hence the cast.
  for (char& c : lower)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

}  // namespace gfx
