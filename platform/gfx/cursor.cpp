// The current mouse cursor, chosen by its registered number.
#include "platform/backend/backend.h"
#include "platform/gfx/gfx.h"
#include "platform/gfx/gfx_tables.h"

namespace gfx {

namespace {

// Makes a registered cursor number the current one and shows its shape. SelectCurrentCursor checks
// the number against the registered names, stores it in the shared tables and has ShapeOf turn the
// name into a backend cursor through kShapes. The number that was current before goes back to the
// caller, who can pass it in again to restore it.
struct CursorShape {
  std::string_view name;
  backend::Cursor cursor;
};

constexpr CursorShape kShapes[] = {
    {"arrow", backend::Cursor::kArrow},    {"n", backend::Cursor::kSizeNS},
    {"s", backend::Cursor::kSizeNS},       {"ns", backend::Cursor::kSizeNS},
    {"e", backend::Cursor::kSizeWE},       {"w", backend::Cursor::kSizeWE},
    {"ew", backend::Cursor::kSizeWE},      {"nwse", backend::Cursor::kSizeNWSE},
    {"nesw", backend::Cursor::kSizeNESW},  {"all", backend::Cursor::kSizeAll},
    {"plus", backend::Cursor::kCrosshair}, {"crosshair", backend::Cursor::kCrosshair},
    {"wait", backend::Cursor::kWait},      {"hourglass", backend::Cursor::kWait},
    {"insert", backend::Cursor::kIBeam},   {"hand", backend::Cursor::kHand},
    {"no", backend::Cursor::kNo},
};

// Names without a shape of their own show the arrow.
backend::Cursor ShapeOf(const std::string& name) {
  // The comparison is exact and minds case, so only names in lower case find a shape here.
  for (const CursorShape& shape : kShapes)
    if (shape.name == name) return shape.cursor;
  return backend::Cursor::kArrow;
}

}  // namespace

}  // namespace gfx

int32_t SelectCurrentCursor(int32_t cursor, int32_t& previousCursor) {
  // Cleared first so that a failure hands back 0; as 0 is also a possible cursor number, only the
  // return value tells the two apart.
  previousCursor = 0;
  gfx::Tables& t = gfx::State();
  if (!t.started) return gfx::Fail(kGfxErrorNotStarted);
  if (cursor < 0 || static_cast<size_t>(cursor) >= t.cursors.names.size())
    return gfx::Fail(kGfxErrorBadCursor);
  previousCursor = t.cursor;
  t.cursor = cursor;
  backend::SetCursor(gfx::ShapeOf(t.cursors.names[cursor]));
  return 0;
}
