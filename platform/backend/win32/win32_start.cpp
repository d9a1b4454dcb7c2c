// Connecting to the desktop and letting it go, the clock and the display metrics.
#include <string>

#include "platform/backend/backend.h"
#include "platform/backend/win32/win32_context.h"

namespace backend {

using win32::Context;
using win32::Win32Context;

namespace {

bool RegisterWindowClass(HINSTANCE instance, const wchar_t* name, std::string& error) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  // The whole client area is painted again after a size change; no CS_DBLCLKS, so a quick
  // second press is a press like the first.
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = win32::WindowProcedure;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
  windowClass.hCursor = nullptr;        // WM_SETCURSOR sets the current cursor
  windowClass.hbrBackground = nullptr;  // every pixel comes from the window's own copy
  windowClass.lpszClassName = name;
  if (RegisterClassExW(&windowClass) != 0) return true;
  const DWORD code = GetLastError();
  if (code == ERROR_CLASS_ALREADY_EXISTS) return true;
  error = "cannot register the window class (error " + std::to_string(code) + ")";
  return false;
}

}  // namespace

bool Start(std::string& error) {
  Win32Context& context = Context();
  if (context.started) return true;

  // Sizes and positions are screen pixels, not pixels scaled by the display's DPI setting.
  SetProcessDPIAware();
  context.instance = GetModuleHandleW(nullptr);
  if (!RegisterWindowClass(context.instance, win32::kFramedClass, error) ||
      !RegisterWindowClass(context.instance, win32::kPlainClass, error)) {
    return false;
  }
  if (GetSystemMetrics(SM_CXSCREEN) <= 0 || GetSystemMetrics(SM_CYSCREEN) <= 0) {
    error = "cannot open the display: the desktop has no screen";
    return false;
  }
  context.startTick = GetTickCount();
  context.events.clear();
  context.currentCursor = nullptr;
  context.started = true;
  return true;
}

void Stop() {
  Win32Context& context = Context();
  if (!context.started) return;
  // Taken out of the table first, so that the messages of the destruction find no record.
  std::map<int32_t, std::unique_ptr<win32::WindowRecord>> windows;
  windows.swap(context.windows);
  for (auto& [key, record] : windows)
    DestroyWindow(record->hwnd);
  win32::CloseFonts(context);
  context.events.clear();
  context.currentCursor = nullptr;
  UnregisterClassW(win32::kFramedClass, context.instance);
  UnregisterClassW(win32::kPlainClass, context.instance);
  context.started = false;
}

bool QueryDisplayMetrics(DisplayMetrics& metrics) {
  if (!Context().started) return false;
  metrics = DisplayMetrics{};
  metrics.width = GetSystemMetrics(SM_CXSCREEN);
  metrics.height = GetSystemMetrics(SM_CYSCREEN);
  metrics.borderWidth = GetSystemMetrics(SM_CXSIZEFRAME);
  metrics.titleHeight = GetSystemMetrics(SM_CYCAPTION);
  return metrics.width > 0 && metrics.height > 0;
}

bool QueryDesktopSize(int32_t& width, int32_t& height) {
  width = 0;
  height = 0;
  if (!Context().started) return false;
  width = GetSystemMetrics(SM_CXVIRTUALSCREEN);
  height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
  return width > 0 && height > 0;
}

uint32_t Ticks() {
  return win32::TicksSinceStart(Context(), GetTickCount());
}

}  // namespace backend
