// The backend's table and the small helpers that look into it.
#include "platform/backend/win32/win32_context.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "platform/backend/win32/win32_console.h"

namespace backend::win32 {

// Built at the first call, so it is ready however early that comes.
Win32Context& Context() {
  static Win32Context* context = new Win32Context();
  return *context;
}

WindowRecord* FindWindowRecord(Win32Context& context, int32_t key) {
  const auto it = context.windows.find(key);
  return it == context.windows.end() ? nullptr : it->second.get();
}

WindowRecord* FindWindowRecord(Win32Context& context, HWND hwnd) {
  // A record's handle starts out null, so a null argument could otherwise match a window still
  // without one.
  if (hwnd == nullptr) return nullptr;
  for (auto& [key, record] : context.windows) {
    if (record->hwnd == hwnd) return record.get();
  }
  return nullptr;
}

BITMAPINFO TopDownDib(int32_t width, int32_t height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // negative: the first row is the top row
  info.bmiHeader.biPlanes = 1;
  // At 32 bits a row needs no padding, so a vector of width times height pixels fits this header
  // as it is.
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

bool FitCopy(WindowRecord& record, int32_t width, int32_t height) {
  if (width == record.copyWidth && height == record.copyHeight) return true;
  try {
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    const int32_t keepWidth = std::min(width, record.copyWidth);
    const int32_t keepHeight = std::min(height, record.copyHeight);
    for (int32_t y = 0; y < keepHeight; ++y) {
      const auto from = record.pixels.begin() + static_cast<ptrdiff_t>(y) * record.copyWidth;
      std::copy(from, from + keepWidth, pixels.begin() + static_cast<ptrdiff_t>(y) * width);
    }
    record.pixels = std::move(pixels);
  } catch (const std::bad_alloc&) {
    if (record.pixels.empty()) throw;  // never shown: the caller cannot go on
    char line[128];                    // no allocation on the way, memory being short
    std::snprintf(line, sizeof line,
                  "Tavorin: not enough memory to show %d x %d pixels; the window shows %d x %d",
                  width, height, record.copyWidth, record.copyHeight);
    WriteShortOfMemory(line);
    return false;
  }
  MemoryEnough();
  record.copyWidth = width;
  record.copyHeight = height;
  return true;
}

// With a start tick of 0xFFFFFF00 and a tick of 0x00000100 the result is 0x200, or 512 ms.
uint32_t TicksSinceStart(const Win32Context& context, DWORD tick) {
  // Unsigned subtraction stays right across the counter's wrap after 49.7 days.
  return static_cast<uint32_t>(tick - context.startTick);
}

}  // namespace backend::win32
