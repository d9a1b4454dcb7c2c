// Top-level windows, named by the caller's key: creation with the client area where it was
// asked to be, title, showing and hiding, size and size limits.
#include <algorithm>
#include <limits>
#include <string>

#include "platform/backend/backend.h"
#include "platform/backend/win32/win32_context.h"
#include "platform/backend/win32/win32_text_convert.h"

namespace backend {

using win32::Context;
using win32::Win32Context;
using win32::WindowRecord;

namespace {

// Without a title bar and a sizing border the window is a bare popup, and the system menu and box
// flags are ignored. CreateDesktopWindow later picks the window class by the WS_POPUP bit set
// here.
DWORD StyleOf(const Frame& frame) {
  if (!frame.titleBar && !frame.sizingBorder) return WS_POPUP;
  DWORD style = WS_OVERLAPPED;
  if (frame.titleBar) style |= WS_CAPTION;
  if (frame.sizingBorder) style |= WS_THICKFRAME;
  if (frame.systemMenu) style |= WS_SYSMENU;
  if (frame.minimizeBox) style |= WS_MINIMIZEBOX;
  if (frame.maximizeBox) style |= WS_MAXIMIZEBOX;
  return style;
}

bool FitsInt32(int64_t value) {
  return value >= std::numeric_limits<int32_t>::min() &&
         value <= std::numeric_limits<int32_t>::max();
}

// The outer size of a window whose client area has the given size.
SIZE OuterSize(const WindowRecord& record, int32_t width, int32_t height) {
  // The frame grows the rectangle outwards, so left and top can turn negative; the size is
  // therefore the difference of the edges, not right and bottom alone.
  RECT rect{0, 0, width, height};
  AdjustWindowRectEx(&rect, record.style, FALSE, record.exStyle);
  return SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

// A bound of 0 or less is no bound. The upper one is applied last and wins when the two conflict:
// 50 with low 100 and high 80 becomes 100, then 80.
int32_t Clamp(int32_t value, int32_t low, int32_t high) {
  if (low > 0 && value < low) value = low;
  if (high > 0 && value > high) value = high;
  return value;
}

}  // namespace

bool OpenWindow(const WindowSpec& spec) {
  Win32Context& context = Context();
  if (!context.started || spec.width <= 0 || spec.height <= 0) return false;
  // Summed in 64 bits because CreateDesktopWindow adds the same values as int32_t. A clientX of
  // 2147483000 with width 1000 would end at 2147484000, past the largest int32_t, and is refused.
  if (!FitsInt32(int64_t{spec.clientX} + spec.width) ||
      !FitsInt32(int64_t{spec.clientY} + spec.height)) {
    return false;
  }
  // A taken key is refused; the record is reached through the table, so it cannot dangle.
  const auto [slot, added] =
      context.windows.try_emplace(spec.key, std::make_unique<WindowRecord>());
  if (!added) return false;
  WindowRecord& record = *slot->second;
  record.key = spec.key;
  record.style = StyleOf(spec.frame);
  record.exStyle = 0;
  // The record is in the table before the window is created: WM_NCCREATE stores the handle in it,
  // and the creation messages that follow look it up by that handle.
  if (!win32::CreateDesktopWindow(context, record, spec.clientX, spec.clientY, spec.width,
                                  spec.height, L"")) {
    context.windows.erase(spec.key);
    return false;
  }
  // Read back because the desktop may give a size other than the one asked for.
  RECT client{};
  GetClientRect(record.hwnd, &client);
  record.width = client.right - client.left;
  record.height = client.bottom - client.top;
  // Presses are checked against this size, which afterwards changes only when kSizeInQueueOrder
  // arrives.
  record.pressWidth = record.width;
  record.pressHeight = record.height;
  return true;
}

void CloseWindow(int32_t key) {
  Win32Context& context = Context();
  const auto it = context.windows.find(key);
  if (it == context.windows.end()) return;
  // Taken out of the table before DestroyWindow, so that WM_DESTROY finds no record and LoseWindow
  // does not report a close. The local pointer keeps the record alive until the function ends.
  std::unique_ptr<WindowRecord> record = std::move(it->second);
  context.windows.erase(it);
  DestroyWindow(record->hwnd);
  // Events of a closed window mean nothing any more, and its key may be given to a new one.
  std::erase_if(context.events, [key](const Event& event) {
    // A quit is kept because it reports the end of the session, not something about this window.
    return event.window == key && event.kind != EventKind::kQuit;
  });
}

void SetTitle(int32_t key, std::string_view title) {
  WindowRecord* record = win32::FindWindowRecord(Context(), key);
  if (record == nullptr) return;
  if (record->lost) {
    // There is no window to carry the title; RemakeLostWindow gives it to the new one.
    record->lostTitle = win32::Utf8ToWide(title);
  } else {
    SetWindowTextW(record->hwnd, win32::Utf8ToWide(title).c_str());
  }
}

void ShowWindow(int32_t key) {
  Win32Context& context = Context();
  WindowRecord* record = win32::FindWindowRecord(context, key);
  if (record == nullptr) return;
  // If the window cannot be made anew it stays lost, and a later ShowWindow tries again.
  if (record->lost && !win32::RemakeLostWindow(context, *record)) return;
  ::ShowWindow(record->hwnd, IsIconic(record->hwnd) ? SW_RESTORE : SW_SHOW);
  SetForegroundWindow(record->hwnd);
  BringWindowToTop(record->hwnd);
}

void HideWindow(int32_t key) {
  WindowRecord* record = win32::FindWindowRecord(Context(), key);
  if (record != nullptr && !record->lost) ::ShowWindow(record->hwnd, SW_HIDE);
}

bool IsVisible(int32_t key) {
  const WindowRecord* record = win32::FindWindowRecord(Context(), key);
  return record != nullptr && !record->lost && IsWindowVisible(record->hwnd) != FALSE;
}

// The record's size is not touched here: SetWindowPos leads to WM_SIZE, whose handler stores the
// new size and queues kResized.
void SetClientSize(int32_t key, int32_t width, int32_t height) {
  if (width <= 0 || height <= 0) return;
  WindowRecord* record = win32::FindWindowRecord(Context(), key);
  if (record == nullptr || record->lost) return;
  // The top left corner stays, so the client area keeps its place; WM_SIZE reports the size.
  const SIZE outer = OuterSize(*record, width, height);
  SetWindowPos(record->hwnd, nullptr, 0, 0, outer.cx, outer.cy,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void SetSizeLimits(int32_t key, int32_t minWidth, int32_t minHeight, int32_t maxWidth,
                   int32_t maxHeight) {
  WindowRecord* record = win32::FindWindowRecord(Context(), key);
  if (record == nullptr) return;
  // A limit of 0 or less means none. WM_GETMINMAXINFO applies them from now on.
  record->minWidth = minWidth > 0 ? minWidth : 0;
  record->minHeight = minHeight > 0 ? minHeight : 0;
  record->maxWidth = maxWidth > 0 ? maxWidth : 0;
  record->maxHeight = maxHeight > 0 ? maxHeight : 0;
  // A window already outside the new limits is resized at once: a width of 300 under a minimum of
  // 400 becomes 400. A lost window only stores the limits, since SetClientSize returns early for
  // it.
  const int32_t width = Clamp(record->width, record->minWidth, record->maxWidth);
  const int32_t height = Clamp(record->height, record->minHeight, record->maxHeight);
  if (width != record->width || height != record->height) SetClientSize(key, width, height);
}

namespace win32 {

bool CreateDesktopWindow(Win32Context& context, WindowRecord& record, int32_t clientX,
                         int32_t clientY, int32_t width, int32_t height, const wchar_t* title) {
  // The client rectangle in screen coordinates is widened by the frame, which leaves the client
  // area where it was asked to be. With a frame of 8 at the left and 31 at the top, a client
  // origin of (100, 100) gives an outer corner of (92, 69).
  RECT outer{clientX, clientY, clientX + width, clientY + height};
  AdjustWindowRectEx(&outer, record.style, FALSE, record.exStyle);
  const wchar_t* windowClass = (record.style & WS_POPUP) != 0 ? kPlainClass : kFramedClass;
  // Created without WS_VISIBLE: hidden until ShowWindow.
  HWND hwnd = CreateWindowExW(record.exStyle, windowClass, title, record.style, outer.left,
                              outer.top, outer.right - outer.left, outer.bottom - outer.top,
                              nullptr, nullptr, context.instance, &record);
  if (hwnd == nullptr) return false;
  record.hwnd = hwnd;
  return true;
}

void ApplySizeLimits(const WindowRecord& record, MINMAXINFO& info) {
  if (record.minWidth > 0 || record.minHeight > 0) {
    // One call serves both directions; for a side without a limit the result is just the frame's
    // size and is not used.
    const SIZE outer = OuterSize(record, record.minWidth, record.minHeight);
    // The minimum is only ever raised, so a larger one from the desktop stands. A limit of 200
    // with 16 pixels of frame asks for at least 216.
    if (record.minWidth > 0)
      info.ptMinTrackSize.x = std::max<LONG>(info.ptMinTrackSize.x, outer.cx);
    if (record.minHeight > 0)
      info.ptMinTrackSize.y = std::max<LONG>(info.ptMinTrackSize.y, outer.cy);
  }
  if (record.maxWidth > 0 || record.maxHeight > 0) {
    const SIZE outer = OuterSize(record, record.maxWidth, record.maxHeight);
    if (record.maxWidth > 0) {
      // The tracking maximum is replaced outright, while the maximized size is only lowered, so
      // that maximizing does not get past the limit either.
      info.ptMaxTrackSize.x = outer.cx;
      info.ptMaxSize.x = std::min<LONG>(info.ptMaxSize.x, outer.cx);
    }
    if (record.maxHeight > 0) {
      info.ptMaxTrackSize.y = outer.cy;
      info.ptMaxSize.y = std::min<LONG>(info.ptMaxSize.y, outer.cy);
    }
  }
}

}  // namespace win32

}  // namespace backend
