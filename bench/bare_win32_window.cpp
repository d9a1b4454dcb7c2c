// The reference for the Windows build's start-up under Wine, as bare_sdl_window is for the Linux
// one: a bare Win32 program that registers a window class, opens a framed window with the
// board's client size at the board's place, fills it in the board's green from a pixel buffer as
// the backend paints, shows it and then waits for messages until its close box.
#ifndef UNICODE
#define UNICODE  // the wide names, as the backend uses them
#endif
#include <windows.h>

#include <vector>

namespace {

constexpr int kX = 200, kY = 100, kWidth = 551, kHeight = 457;
constexpr DWORD kGreen = 0x0000FF00;  // 0x00RRGGBB, the board's background green
constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW;

std::vector<DWORD> pixels(static_cast<size_t>(kWidth) * kHeight, kGreen);

void Paint(HWND hwnd) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(hwnd, &paint);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = kWidth;
  info.bmiHeader.biHeight = -kHeight;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  SetDIBitsToDevice(dc, 0, 0, kWidth, kHeight, 0, 0, 0, kHeight, pixels.data(), &info,
                    DIB_RGB_COLORS);
  EndPaint(hwnd, &paint);
}

LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      Paint(hwnd);
      return 0;
    case WM_CLOSE:
      DestroyWindow(hwnd);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(hwnd, message, wParam, lParam);
  }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  SetProcessDPIAware();
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = Procedure;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = L"Bare";
  if (RegisterClassExW(&windowClass) == 0) return 1;
  RECT outer{kX, kY, kX + kWidth, kY + kHeight};
  AdjustWindowRectEx(&outer, kStyle, FALSE, 0);
  HWND hwnd =
      CreateWindowExW(0, L"Bare", L"Bare", kStyle, outer.left, outer.top, outer.right - outer.left,
                      outer.bottom - outer.top, nullptr, nullptr, instance, nullptr);
  if (hwnd == nullptr) return 1;
  ShowWindow(hwnd, SW_SHOW);
  UpdateWindow(hwnd);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
