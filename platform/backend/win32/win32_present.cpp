// Pixels to the screen: each Present converts the rectangle into the window's copy and puts it
// straight onto the window's DC, so that what is drawn in a busy loop shows at once.
#include <algorithm>
#include <new>

#include "platform/backend/backend.h"
#include "platform/backend/win32/win32_context.h"

namespace backend {

using win32::Context;
using win32::WindowRecord;

namespace win32 {

namespace {

// Sends the rectangle (x, y, width, height) of `pixels` (rows `stride` apart) to (x, y) on the
// DC. The DIB handed over is exactly the rectangle, starting at its top left pixel, so that no
// source offset into a top-down DIB is involved.
void Blit(HDC dc, const uint32_t* pixels, int32_t stride, int32_t x, int32_t y, int32_t width,
          int32_t height) {
  const BITMAPINFO whole = TopDownDib(width, height);
  if (x == 0 && width == stride) {
    SetDIBitsToDevice(dc, x, y, static_cast<DWORD>(width), static_cast<DWORD>(height), 0, 0, 0,
                      static_cast<UINT>(height), pixels + static_cast<ptrdiff_t>(y) * stride,
                      &whole, DIB_RGB_COLORS);
    return;
  }
  std::vector<uint32_t>& scratch = Context().scratch;
  try {
    scratch.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
  } catch (const std::bad_alloc&) {
    // Row by row, each row a DIB of its own that starts at its first pixel: slower, no memory.
    const BITMAPINFO row = TopDownDib(width, 1);
    for (int32_t r = 0; r < height; ++r) {
      SetDIBitsToDevice(dc, x, y + r, static_cast<DWORD>(width), 1, 0, 0, 0, 1,
                        pixels + static_cast<ptrdiff_t>(y + r) * stride + x, &row, DIB_RGB_COLORS);
    }
    return;
  }
  for (int32_t row = 0; row < height; ++row) {
    const uint32_t* from = pixels + static_cast<ptrdiff_t>(y + row) * stride + x;
    std::copy(from, from + width, scratch.begin() + static_cast<ptrdiff_t>(row) * width);
  }
  SetDIBitsToDevice(dc, x, y, static_cast<DWORD>(width), static_cast<DWORD>(height), 0, 0, 0,
                    static_cast<UINT>(height), scratch.data(), &whole, DIB_RGB_COLORS);
}

}  // namespace

void LetTheScreenCatchUp() {
  // Some desktops (Wine among them) hold drawing on a window back until the program looks at
  // its message queue, which the game does not do while it answers a press. A look that
  // matches no message hands the drawing over and takes nothing from the queue.
  constexpr UINT kNoSuchMessage = WM_APP + 0x3FFF;
  MSG message;
  PeekMessageW(&message, nullptr, kNoSuchMessage, kNoSuchMessage, PM_NOREMOVE | PM_NOYIELD);
}

void PaintFromCopy(HDC dc, const WindowRecord& record, const RECT& area) {
  const int32_t left = std::max<int32_t>(area.left, 0);
  const int32_t top = std::max<int32_t>(area.top, 0);
  const int32_t right = std::min<int32_t>({area.right, record.width, record.copyWidth});
  const int32_t bottom = std::min<int32_t>({area.bottom, record.height, record.copyHeight});
  if (left >= right || top >= bottom) return;
  Blit(dc, record.pixels.data(), record.copyWidth, left, top, right - left, bottom - top);
}

}  // namespace win32

// Present reads the caller's pixels at once, on the caller's own thread: nothing to hold off.
PixelLock::PixelLock() = default;
PixelLock::~PixelLock() = default;

void Present(int32_t key, const PixelView& view, const Rect& dirty) {
  WindowRecord* record = win32::FindWindowRecord(Context(), key);
  if (record == nullptr || view.pixels == nullptr || view.width <= 0 || view.height <= 0 ||
      view.stride < view.width) {
    return;
  }
  // The copy follows the caller's pixels; when it cannot, it shows what it can hold.
  win32::FitCopy(*record, view.width, view.height);
  // Only what the caller's pixels, the copy and the client area all hold.
  const int64_t left = std::max<int64_t>(dirty.x, 0);
  const int64_t top = std::max<int64_t>(dirty.y, 0);
  const int64_t right = std::min<int64_t>(
      {int64_t{dirty.x} + dirty.width, view.width, record->copyWidth, record->width});
  const int64_t bottom = std::min<int64_t>(
      {int64_t{dirty.y} + dirty.height, view.height, record->copyHeight, record->height});
  if (left >= right || top >= bottom) return;

  for (int64_t y = top; y < bottom; ++y) {
    const uint32_t* from = view.pixels + y * view.stride;
    uint32_t* to = record->pixels.data() + y * record->copyWidth;
    for (int64_t x = left; x < right; ++x)
      to[x] = win32::ToDibPixel(from[x]);
  }
  // WM_PAINT shows it when it is shown (or made anew).
  if (record->lost || IsWindowVisible(record->hwnd) == FALSE) return;
  HDC dc = GetDC(record->hwnd);
  if (dc == nullptr) return;
  const RECT area{static_cast<LONG>(left), static_cast<LONG>(top), static_cast<LONG>(right),
                  static_cast<LONG>(bottom)};
  win32::PaintFromCopy(dc, *record, area);
  ReleaseDC(record->hwnd, dc);
  win32::LetTheScreenCatchUp();
}

void Flush() {
  GdiFlush();
}

}  // namespace backend
