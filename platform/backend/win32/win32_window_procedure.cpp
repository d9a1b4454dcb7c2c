// The one window procedure of our windows: it paints from the window's pixel copy and turns
// the desktop's messages into the few events the caller knows, queued in order.
#include <windowsx.h>

#include <new>

#include "platform/backend/backend.h"
#include "platform/backend/win32/win32_console.h"
#include "platform/backend/win32/win32_context.h"

namespace backend::win32 {

namespace {

// Looks up the record behind a window handle, handles the messages it knows and leaves the rest to
// DefWindowProcW. Mouse, paint, size, close and session messages become Events at the end of the
// context's queue; mouse events carry the message's own time, window events the tick count at
// queueing. Painting takes its pixels from the record's copy, so uncovering a window needs no
// drawing by the caller first.
int32_t HeldKeys(WPARAM wParam) {
  int32_t keys = 0;
  if ((wParam & MK_SHIFT) != 0) keys |= kKeyShift;
  if ((wParam & MK_CONTROL) != 0) keys |= kKeyControl;
  // The message's wParam has no bit for Alt, so it is asked from the key state, where the high bit
  // means held.
  if ((GetKeyState(VK_MENU) & 0x8000) != 0) keys |= kKeyAlt;
  return keys;
}

void QueueMouseDown(Win32Context& context, const WindowRecord& record, int32_t button,
                    WPARAM wParam, LPARAM lParam) {
  Event event;
  event.kind = EventKind::kMouseDown;
  event.window = record.key;
  event.x = GET_X_LPARAM(lParam);
  event.y = GET_Y_LPARAM(lParam);
  // With the mouse captured (by anyone's SetCapture) a press anywhere comes to the window; one
  // that did not happen inside the client area (as it was then) is nobody's.
  if (event.x < 0 || event.y < 0 || event.x >= record.pressWidth || event.y >= record.pressHeight) {
    return;
  }
  event.button = button;
  event.keys = HeldKeys(wParam);
  event.time = TicksSinceStart(context, static_cast<DWORD>(GetMessageTime()));
  QueueEvent(context, event);
}

void QueueWindowEvent(Win32Context& context, const WindowRecord& record, EventKind kind) {
  Event event;
  event.kind = kind;
  event.window = record.key;
  event.time = TicksSinceStart(context, GetTickCount());
  event.width = record.width;
  event.height = record.height;
  QueueEvent(context, event);
}

HCURSOR CurrentCursor(Win32Context& context) {
  // Loaded on first use, which makes the arrow the default while no cursor is set.
  if (context.currentCursor == nullptr) {
    context.currentCursor = LoadCursorW(nullptr, IDC_ARROW);
  }
  return context.currentCursor;
}

}  // namespace

void QueueEvent(Win32Context& context, const Event& event) {
  // Called from the window procedure, which no exception may leave.
  try {
    context.events.push_back(event);
  } catch (const std::bad_alloc&) {
    WriteConsoleLine("Tavorin: not enough memory; a desktop event was lost");
  }
}

LRESULT CALLBACK WindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Win32Context& context = Context();
  if (message == WM_NCCREATE) {
    // OpenWindow passes the record, so that the messages of the creation already find it.
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    if (auto* record = static_cast<WindowRecord*>(create->lpCreateParams)) record->hwnd = hwnd;
    return DefWindowProcW(hwnd, message, wParam, lParam);
  }
  WindowRecord* record = FindWindowRecord(context, hwnd);
  if (record == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);

  switch (message) {
    case WM_LBUTTONDOWN:
      QueueMouseDown(context, *record, 1, wParam, lParam);
      return 0;
    case WM_MBUTTONDOWN:
      QueueMouseDown(context, *record, 2, wParam, lParam);
      return 0;
    case WM_RBUTTONDOWN:
      QueueMouseDown(context, *record, 3, wParam, lParam);
      return 0;
    case WM_XBUTTONDOWN:
      QueueMouseDown(context, *record, GET_XBUTTON_WPARAM(wParam) == XBUTTON2 ? 5 : 4, wParam,
                     lParam);
      return TRUE;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(hwnd, &paint);
      if (dc != nullptr) PaintFromCopy(dc, *record, paint.rcPaint);
      EndPaint(hwnd, &paint);
      QueueWindowEvent(context, *record, EventKind::kExposed);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;  // WM_PAINT covers every pixel from the copy
    case WM_SIZE: {
      if (wParam == SIZE_MINIMIZED) return 0;  // the client area keeps its size, just unseen
      const int32_t width = LOWORD(lParam);
      const int32_t height = HIWORD(lParam);
      if (width == record->width && height == record->height) return 0;
      record->width = width;
      record->height = height;
      PostMessageW(hwnd, kSizeInQueueOrder, static_cast<WPARAM>(width), height);
      QueueWindowEvent(context, *record, EventKind::kResized);
      return 0;
    }
    case kSizeInQueueOrder:
      record->pressWidth = static_cast<int32_t>(wParam);
      record->pressHeight = static_cast<int32_t>(lParam);
      return 0;
    case WM_GETMINMAXINFO:
      ApplySizeLimits(*record, *reinterpret_cast<MINMAXINFO*>(lParam));
      return 0;
    case WM_SETCURSOR:
      if (LOWORD(lParam) == HTCLIENT) {
        ::SetCursor(CurrentCursor(context));
        return TRUE;
      }
      break;
    case WM_CLOSE:
      // Only reported: whether the window goes is the caller's decision.
      QueueWindowEvent(context, *record, EventKind::kClose);
      return 0;
    case WM_DESTROY:
      // CloseWindow and Stop take a window out of the table before they destroy it.
      LoseWindow(context, *record);
      break;
    case WM_QUERYENDSESSION:
      return TRUE;
    case WM_ENDSESSION:
      if (wParam != FALSE) QueueWindowEvent(context, *record, EventKind::kQuit);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace backend::win32
