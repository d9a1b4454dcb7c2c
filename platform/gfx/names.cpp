// Name registries: messages (exact names, numbers from 1), cursors and icons (any case,
// numbers from 0) and grid types (exact names, numbers from 0).
#include <string>

#include "platform/gfx/gfx.h"
#include "platform/gfx/gfx_tables.h"
#include "platform/gfx/message_list.h"

namespace gfx {

namespace {

// Gives names their numbers in four separate tables and finds them again. Each public operation
// passes Usable first, which zeroes the result and refuses an empty name or a library that has not
// started. Cursor and icon names are lowered before they are registered, while message and grid
// type names stay exact. Defining a known name returns its existing number, so repeated calls
// agree.
constexpr std::string_view kLastMessage = "LastMessage";
constexpr std::string_view kDefaultCursor = "default";

constexpr std::string_view kStartCursors[] = {
    "arrow", "n",   "s",    "e",    "w",      "ns",        "ew",        "nwse",
    "nesw",  "all", "plus", "wait", "insert", "crosshair", "hourglass",
};
constexpr std::string_view kStartIcons[] = {
    "hand", "asterisk", "question", "exclamation", "application", "window",
};

// The filler at index 0 is not counted: entries 0 to 317 give 317.
int32_t HighestMessage() {
  return static_cast<int32_t>(State().messages.names.size()) - 1;
}

// The shared front of every registry operation: the result starts at 0, and nothing is
// registered before the start or under an empty name.
bool Usable(std::string_view name, int32_t& number) {
  number = 0;
  if (!State().started) {
    Fail(kGfxErrorNotStarted);
    return false;
  }
  if (name.empty()) {
    Fail(kGfxErrorBadName);
    return false;
  }
  return true;
}

}  // namespace

void RegisterStartNames() {
  Tables& t = State();
  t.messages = {};
  // Pushed directly rather than through Register, so the empty name takes up index 0 but gets no
  // entry in the number map.
  t.messages.names.push_back("");  // 0 is never a message
  for (std::string_view name : StartMessageNames())
    Register(t.messages, std::string(name));
  t.cursors = {};
  for (std::string_view name : kStartCursors)
    Register(t.cursors, std::string(name));
  t.icons = {};
  for (std::string_view name : kStartIcons)
    Register(t.icons, std::string(name));
  t.gridTypes = {};
  // The order fixes the numbers: "Coordinate" becomes 0 and "Image" 1. Grids are compared with
  // kGridTypeImage by number, so new types belong after these.
  Register(t.gridTypes, "Coordinate");
  Register(t.gridTypes, "Image");
}

}  // namespace gfx

using gfx::State;

int32_t DefineMessageName(std::string_view name, int32_t& message) {
  if (!gfx::Usable(name, message)) return -1;
  // This name is a query, not a registration: it yields the highest number so far and is never
  // stored.
  if (name == gfx::kLastMessage) {
    message = gfx::HighestMessage();
    return 0;
  }
  message = gfx::Register(State().messages, std::string(name));
  return 0;
}

int32_t GfxMessageNameToNumber(std::string_view name, int32_t& message) {
  if (!gfx::Usable(name, message)) return -1;
  if (name == gfx::kLastMessage) {
    message = gfx::HighestMessage();
    return 0;
  }
  int32_t number = gfx::Lookup(State().messages, std::string(name));
  // Unlike DefineMessageName, an unknown name is an error here; Lookup's -1 must not reach the
  // caller as a number.
  if (number < 1) return gfx::Fail(kGfxErrorBadName);
  message = number;
  return 0;
}

int32_t AddCursorByName(std::string_view name, int32_t& cursor) {
  if (!gfx::Usable(name, cursor)) return -1;
  std::string lower = gfx::LowerCase(name);
  // Compared after lowering, so "Default" also becomes "arrow" and gets cursor 0.
  if (lower == gfx::kDefaultCursor) lower = "arrow";
  cursor = gfx::Register(State().cursors, lower);
  return 0;
}

int32_t AddIconByName(std::string_view name, int32_t& icon) {
  if (!gfx::Usable(name, icon)) return -1;
  icon = gfx::Register(State().icons, gfx::LowerCase(name));
  return 0;
}

int32_t DefineGridType(std::string_view name, int32_t& gridType) {
  if (!gfx::Usable(name, gridType)) return -1;
  // Case counts here: "image" would become a new type beside "Image".
  gridType = gfx::Register(State().gridTypes, std::string(name));
  return 0;
}
