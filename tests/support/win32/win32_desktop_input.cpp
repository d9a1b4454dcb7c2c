// The desktop traffic of tests through Win32: the real window messages posted to the real
// window, so that they reach the window procedure in the order sent, the way the desktop sends
// them, and the pixels read back from the window's device context.
#include <windowsx.h>

#include <algorithm>
#include <climits>
#include <string>

#include "platform/backend/backend.h"
#include "platform/backend/win32/win32_context.h"
#include "tests/support/desktop_input.h"
#include "tests/support/win32/win32_window_handle.h"

namespace test_desktop {

namespace {

// Mouse messages carry each coordinate in 16 signed bits.
int32_t ToShort(int32_t v) {
  return std::clamp<int32_t>(v, SHRT_MIN, SHRT_MAX);
}

// Alt is not in a mouse message: the window procedure asks the keyboard state for it, and for
// the lock keys that it must not report.
void HoldKeys(int32_t keys) {
  BYTE state[256];
  if (GetKeyboardState(state) == FALSE) return;
  const BYTE alt = (keys & backend::kKeyAlt) != 0 ? 0x80 : 0;
  state[VK_MENU] = alt;
  state[VK_LMENU] = alt;
  const BYTE lock = (keys & kKeyOthers) != 0 ? 0x01 : 0;  // toggled on
  state[VK_CAPITAL] = lock;
  state[VK_NUMLOCK] = lock;
  SetKeyboardState(state);
}

// The client area's size and the frame around it.
SIZE FrameSize(HWND hwnd) {
  RECT outer{}, client{};
  GetWindowRect(hwnd, &outer);
  GetClientRect(hwnd, &client);
  return {(outer.right - outer.left) - (client.right - client.left),
          (outer.bottom - outer.top) - (client.bottom - client.top)};
}

std::string Utf8(const std::wstring& text) {
  if (text.empty()) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<size_t>(std::max(size, 0)), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), size,
                      nullptr, nullptr);
  return utf8;
}

}  // namespace

Point Press(int32_t key, int32_t x, int32_t y, int32_t button, int32_t keys) {
  const Point at{ToShort(x), ToShort(y)};
  HWND hwnd = backend::win32::WindowHandle(key);
  if (hwnd == nullptr) return at;
  HoldKeys(keys);
  WORD flags = 0;
  if ((keys & backend::kKeyShift) != 0) flags |= MK_SHIFT;
  if ((keys & backend::kKeyControl) != 0) flags |= MK_CONTROL;
  UINT message = WM_XBUTTONDOWN;
  WORD xbutton = static_cast<WORD>(button);  // an unknown button number goes as it is
  switch (button) {
    case 1:
      message = WM_LBUTTONDOWN;
      flags |= MK_LBUTTON;
      break;
    case 2:
      message = WM_MBUTTONDOWN;
      flags |= MK_MBUTTON;
      break;
    case 3:
      message = WM_RBUTTONDOWN;
      flags |= MK_RBUTTON;
      break;
    case 4:
      xbutton = XBUTTON1;
      flags |= MK_XBUTTON1;
      break;
    case 5:
      xbutton = XBUTTON2;
      flags |= MK_XBUTTON2;
      break;
    default:
      break;
  }
  // Other buttons held down meanwhile are no keys either.
  if ((keys & kKeyOthers) != 0) flags |= button == 3 ? MK_MBUTTON : MK_RBUTTON;
  const WPARAM wParam = message == WM_XBUTTONDOWN ? MAKEWPARAM(flags, xbutton) : flags;
  PostMessageW(hwnd, message, wParam, MAKELPARAM(at.x, at.y));
  return at;
}

void CloseBox(int32_t key) {
  // What the frame's close box sends; the default handling turns it into WM_CLOSE.
  if (HWND hwnd = backend::win32::WindowHandle(key)) PostMessageW(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
}

void Uncover(int32_t key) {
  // The whole client area becomes invalid, and the paint is posted so that it keeps its place
  // among the other messages sent (the desktop would send it only once the queue is empty).
  HWND hwnd = backend::win32::WindowHandle(key);
  if (hwnd == nullptr) return;
  InvalidateRect(hwnd, nullptr, FALSE);
  PostMessageW(hwnd, WM_PAINT, 0, 0);
}

void Resize(int32_t key, int32_t width, int32_t height) {
  HWND hwnd = backend::win32::WindowHandle(key);
  if (hwnd == nullptr) return;
  const SIZE frame = FrameSize(hwnd);
  auto outer = [](int64_t client, LONG extra) {
    return static_cast<int>(std::clamp<int64_t>(client + extra, 0, INT_MAX));
  };
  SetWindowPos(hwnd, nullptr, 0, 0, outer(width, frame.cx), outer(height, frame.cy),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void EndSession() {
  PostQuitMessage(0);
}

bool DestroyByOthers(int32_t key) {
  HWND hwnd = backend::win32::WindowHandle(key);
  return hwnd != nullptr && DestroyWindow(hwnd) != FALSE;
}

WindowFacts Facts(int32_t key) {
  WindowFacts facts;
  HWND hwnd = backend::win32::WindowHandle(key);
  if (hwnd == nullptr) return facts;
  facts.exists = true;
  POINT origin{0, 0};
  ClientToScreen(hwnd, &origin);
  facts.x = origin.x;
  facts.y = origin.y;
  RECT client{};
  GetClientRect(hwnd, &client);
  facts.width = client.right - client.left;
  facts.height = client.bottom - client.top;
  const int length = GetWindowTextLengthW(hwnd);
  std::wstring title(static_cast<size_t>(std::max(length, 0)) + 1, L'\0');
  title.resize(static_cast<size_t>(std::max(GetWindowTextW(hwnd, title.data(), length + 1), 0)));
  facts.title = Utf8(title);
  // The limits the window procedure hands the desktop, over values that stand for none.
  MINMAXINFO info{};
  info.ptMinTrackSize = {0, 0};
  info.ptMaxTrackSize = {LONG_MAX, LONG_MAX};
  info.ptMaxSize = {LONG_MAX, LONG_MAX};
  SendMessageW(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  const SIZE frame = FrameSize(hwnd);
  auto client_limit = [](LONG outer, LONG extra, LONG none) {
    return outer == none ? 0 : static_cast<int32_t>(std::max<LONG>(outer - extra, 0));
  };
  facts.minWidth = client_limit(info.ptMinTrackSize.x, frame.cx, 0);
  facts.minHeight = client_limit(info.ptMinTrackSize.y, frame.cy, 0);
  facts.maxWidth = client_limit(info.ptMaxTrackSize.x, frame.cx, LONG_MAX);
  facts.maxHeight = client_limit(info.ptMaxTrackSize.y, frame.cy, LONG_MAX);
  return facts;
}

bool ShownPixel(int32_t key, int32_t x, int32_t y, uint32_t& pixel) {
  HWND hwnd = backend::win32::WindowHandle(key);
  if (hwnd == nullptr) return false;
  RECT client{};
  GetClientRect(hwnd, &client);
  if (x < 0 || y < 0 || x >= client.right || y >= client.bottom) return false;
  HDC dc = GetDC(hwnd);
  if (dc == nullptr) return false;
  const COLORREF colour = GetPixel(dc, x, y);
  ReleaseDC(hwnd, dc);
  if (colour == CLR_INVALID) return false;
  pixel = 0xFF000000u | uint32_t{GetRValue(colour)} << 16 | uint32_t{GetGValue(colour)} << 8 |
          uint32_t{GetBValue(colour)};
  return true;
}

}  // namespace test_desktop
