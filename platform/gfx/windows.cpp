// Top-level windows: each has a client pixel buffer that every drawing goes to first and
// that is handed to the desktop rectangle by rectangle.
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <new>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/gfx/gfx.h"
#include "platform/gfx/gfx_tables.h"
#include "platform/gfx/gfx_toolkit.h"
#include "platform/gfx/image_mirror.h"
#include "platform/gfx/raster.h"
#include "platform/rt/runtime.h"

namespace gfx {

namespace {

backend::Frame FrameOf(int32_t windowType) {
  // A type that shares no bit with kWindowDefault loses its other flags too and gets the plain
  // default frame.
  if ((windowType & kWindowDefault) == 0) windowType = kWindowDefault;
  backend::Frame frame;
  frame.titleBar = (windowType & kWindowTitleBar) != 0;
  frame.sizingBorder = (windowType & kWindowSizingBorder) != 0;
  frame.systemMenu = (windowType & kWindowSystemMenu) != 0;
  frame.minimizeBox = (windowType & kWindowMinimizeBox) != 0;
  frame.maximizeBox = (windowType & kWindowMaximizeBox) != 0;
  return frame;
}

// The part of a client area of that size that keeps pixels: no more than the desktop shows.
void KeptSize(int32_t width, int32_t height, int32_t& keptWidth, int32_t& keptHeight) {
  int32_t desktopWidth = 0;
  int32_t desktopHeight = 0;
  if (!backend::QueryDesktopSize(desktopWidth, desktopHeight)) {
    desktopWidth = backend::kLargestSide;
    desktopHeight = backend::kLargestSide;
  }
  keptWidth = std::min(width, desktopWidth);
  keptHeight = std::min(height, desktopHeight);
}

// The kept pixels for the window's client size; throws std::bad_alloc without the memory. The
// old ones come back in `old`: the desktop may read them until it is handed the new ones.
void KeepPixels(int32_t number, Window& window, std::vector<uint32_t>& old) {
  int32_t keptWidth = 0;
  int32_t keptHeight = 0;
  KeptSize(window.width, window.height, keptWidth, keptHeight);
  if (keptWidth == window.keptWidth && keptHeight == window.keptHeight) return;
  // Images kept as the window's pixels get bitmaps of their own before these change.
  SeparateImagesUnder(number, {0, 0, window.keptWidth, window.keptHeight}, 0);
  std::vector<uint32_t> pixels = raster::Resized(window.pixels, window.keptWidth, window.keptHeight,
                                                 keptWidth, keptHeight, kLightGrey);
  backend::PixelLock lock;  // the desktop may be reading the old pixels
  window.pixels.swap(pixels);
  old.swap(pixels);
  window.keptWidth = keptWidth;
  window.keptHeight = keptHeight;
}

}  // namespace

raster::Canvas WindowCanvas(Window& window, const raster::Rect& clip) {
  return {window.pixels.data(), window.keptWidth, window.keptHeight, window.keptWidth, clip};
}

bool ResizeClientBuffer(int32_t number, int32_t width, int32_t height) {
  Window& window = State().windows[number];
  window.width = width;
  window.height = height;
  std::vector<uint32_t> old;
  try {
    KeepPixels(number, window, old);
  } catch (const std::bad_alloc&) {
    char line[160];  // no allocation on the way, memory being short
    std::snprintf(line, sizeof line,
                  "Tavorin: not enough memory for the pixels of a %d x %d window; it keeps its "
                  "%d x %d picture",
                  width, height, window.keptWidth, window.keptHeight);
    RtShortOfMemory(line);
    PresentWholeWindow(number);
    return false;
  }
  RtMemoryEnough();
  // The desktop reads the new pixels from here on; the old ones may go.
  PresentWholeWindow(number);
  return true;
}

void PresentWindow(int32_t number, const raster::Rect& dirty) {
  if (dirty.Empty()) return;
  const Window& window = State().windows[number];
  backend::PixelView view{window.pixels.data(), window.keptWidth, window.keptHeight,
                          window.keptWidth};
  backend::Present(number, view,
                   {dirty.left, dirty.top, dirty.right - dirty.left, dirty.bottom - dirty.top});
}

void PresentWholeWindow(int32_t number) {
  const Window& window = State().windows[number];
  PresentWindow(number, {0, 0, window.width, window.height});
}

}  // namespace gfx

using gfx::State;

int32_t OpenWindow(int32_t& window, int32_t windowType, int32_t x, int32_t y, int32_t width,
                   int32_t height, SlotFunction windowFunction, std::string_view displayName) {
  window = 0;
  gfx::Tables& t = State();
  if (!t.started) return gfx::Fail(kGfxErrorNotStarted);
  if (!gfx::SizeAllowed(width, height)) return gfx::Fail(kGfxErrorBadSize);
  if (t.windows.empty()) t.windows.emplace_back();  // number 0 is never a window
  int32_t number = static_cast<int32_t>(t.windows.size());
  backend::WindowSpec spec;
  spec.key = number;
  spec.clientX = x;
  spec.clientY = y;
  spec.width = width;
  spec.height = height;
  spec.frame = gfx::FrameOf(windowType);
  if (!backend::OpenWindow(spec)) return gfx::Fail(kGfxErrorDisplay);
  gfx::Window created;
  created.open = true;
  created.function = windowFunction;
  created.width = width;
  created.height = height;
  // Without the memory for its first pixels the program cannot go on: the process start
  // turns this into one line.
  std::vector<uint32_t> none;
  gfx::KeepPixels(number, created, none);
  t.windows.push_back(std::move(created));
  window = number;
  return 0;
}

int32_t ChangeWindowCaption(int32_t window, std::string_view title) {
  if (gfx::FindWindow(window) == nullptr) return -1;
  backend::SetTitle(window, title);
  return 0;
}

// Hands over the buffer as it stands and draws nothing itself; the picture has to be in the buffer
// before this call, as GuiShowWindow sees to.
int32_t GfxDisplayWindow(int32_t window) {
  if (gfx::FindWindow(window) == nullptr) return -1;
  backend::ShowWindow(window);
  gfx::PresentWholeWindow(window);
  return 0;
}

int32_t GfxHideWindow(int32_t window) {
  if (gfx::FindWindow(window) == nullptr) return -1;
  backend::HideWindow(window);
  return 0;
}

SlotFunction GfxWindowFunction(int32_t window) {
  gfx::Window* found = gfx::FindWindow(window);
  return found == nullptr ? nullptr : found->function;
}

// False means either hidden or not a window; in the second case FindWindow has also recorded an
// error.
bool GfxWindowVisible(int32_t window) {
  if (gfx::FindWindow(window) == nullptr) return false;
  return backend::IsVisible(window);
}

int32_t GfxSetClientSize(int32_t window, int32_t width, int32_t height) {
  gfx::Window* found = gfx::FindWindow(window);
  if (found == nullptr) return -1;
  if (!gfx::SizeAllowed(width, height)) return gfx::Fail(kGfxErrorBadSize);
  backend::SetClientSize(window, width, height);
  return gfx::ResizeClientBuffer(window, width, height) ? 0 : gfx::Fail(kGfxErrorNoMemory);
}

int32_t GfxSetSizeLimits(int32_t window, int32_t minWidth, int32_t minHeight, int32_t maxWidth,
                         int32_t maxHeight) {
  if (gfx::FindWindow(window) == nullptr) return -1;
  // Zero passes this test and goes to the backend as it is; only negative limits are refused. The
  // current client size is not adjusted here.
  if (minWidth < 0 || minHeight < 0 || maxWidth < 0 || maxHeight < 0)
    return gfx::Fail(kGfxErrorBadSize);
  backend::SetSizeLimits(window, minWidth, minHeight, maxWidth, maxHeight);
  return 0;
}
