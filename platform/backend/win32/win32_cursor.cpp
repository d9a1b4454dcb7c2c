// The mouse cursor: the desktop's standard cursors, loaded on first use.
#include "platform/backend/backend.h"
#include "platform/backend/win32/win32_context.h"

namespace backend {

namespace {

LPCWSTR StandardCursorFor(Cursor cursor) {
  switch (cursor) {
    case Cursor::kArrow:
      return IDC_ARROW;
    case Cursor::kSizeNS:
      return IDC_SIZENS;
    case Cursor::kSizeWE:
      return IDC_SIZEWE;
    case Cursor::kSizeNWSE:
      return IDC_SIZENWSE;
    case Cursor::kSizeNESW:
      return IDC_SIZENESW;
    case Cursor::kSizeAll:
      return IDC_SIZEALL;
    case Cursor::kCrosshair:
      return IDC_CROSS;
    case Cursor::kWait:
      return IDC_WAIT;
    case Cursor::kIBeam:
      return IDC_IBEAM;
    case Cursor::kHand:
      return IDC_HAND;
    case Cursor::kNo:
      return IDC_NO;
    case Cursor::kWaitArrow:
      return IDC_APPSTARTING;
  }
  return IDC_ARROW;
}

}  // namespace

void SetCursor(Cursor cursor) {
  win32::Win32Context& context = win32::Context();
  const int index = static_cast<int>(cursor);
  if (!context.started || index < 0 || index >= kCursorCount) return;
  HCURSOR& loaded = context.cursors[static_cast<size_t>(index)];
  if (loaded == nullptr) loaded = LoadCursorW(nullptr, StandardCursorFor(cursor));
  if (loaded == nullptr) return;
  // Shown now; WM_SETCURSOR keeps it while the mouse is over our client areas.
  context.currentCursor = loaded;
  ::SetCursor(loaded);
}

}  // namespace backend
