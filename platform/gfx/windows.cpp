// Top-level windows: each has a client pixel buffer that every drawing goes to first and
// that is handed to the desktop rectangle by rectangle.
#include <algorithm>
#include <cstddef>

#include "platform/backend/backend.h"
#include "platform/gfx/gfx.h"
#include "platform/gfx/gfx_tables.h"
#include "platform/gfx/gfx_toolkit.h"
#include "platform/gfx/raster.h"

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

bool SizeAllowed(int32_t width, int32_t height) {
  return width >= 1 && height >= 1 && width <= kMaxSide && height <= kMaxSide;
}

}  // namespace

// Keeps the old picture at the top left and fills any new area with light grey. An unchanged size
// leaves the buffer, and so its address, alone.
void ResizeClientBuffer(Window& window, int32_t width, int32_t height) {
  if (width == window.width && height == window.height) return;
  window.pixels =
      raster::Resized(window.pixels, window.width, window.height, width, height, kLightGrey);
  // Set only after the copy, because Resized needs the old width and height to find the rows of
  // the old buffer.
  window.width = width;
  window.height = height;
}

// Does not check the number, so callers must already know that the window exists. `dirty` is in
// client pixels and must lie within the buffer.
void PresentWindow(int32_t number, const raster::Rect& dirty) {
  if (dirty.Empty()) return;
  const Window& window = State().windows[number];
  backend::PixelView view{window.pixels.data(), window.width, window.height, window.width};
  // The raster's half-open edges become a place and a size: {10, 20, 30, 50} is handed over as x
  // 10, y 20, width 20, height 30. Rows are packed, so the view's stride is its width.
  backend::Present(number, view,
                   {dirty.left, dirty.top, dirty.right - dirty.left, dirty.bottom - dirty.top});
}

void PresentWholeWindow(int32_t number) {
  const Window& window = State().windows[number];
  PresentWindow(number, {0, 0, window.width, window.height});
}

}  // namespace gfx

using gfx::State;

// `window` is zeroed first and set only at the very end, so a caller sees 0 after any failure. The
// error itself is kept in the tables by Fail.
int32_t OpenWindow(int32_t& window, int32_t windowType, int32_t x, int32_t y, int32_t width,
                   int32_t height, SlotFunction windowFunction, std::string_view displayName) {
  window = 0;
  gfx::Tables& t = State();
  if (!t.started) return gfx::Fail(kGfxErrorNotStarted);
  if (!gfx::SizeAllowed(width, height)) return gfx::Fail(kGfxErrorBadSize);
  if (t.windows.empty()) t.windows.emplace_back();  // number 0 is never a window
  // The number is the index that the push_back below will fill, and it is also the backend's key.
  // Both sides therefore name the window alike, and nothing may be added to the vector in between.
  int32_t number = static_cast<int32_t>(t.windows.size());
  backend::WindowSpec spec;
  spec.key = number;
  spec.clientX = x;
  spec.clientY = y;
  spec.width = width;
  spec.height = height;
  spec.frame = gfx::FrameOf(windowType);
  // The backend goes first: when it refuses, no record has been added and the number stays free
  // for the next attempt.
  if (!backend::OpenWindow(spec)) return gfx::Fail(kGfxErrorDisplay);
  gfx::Window created;
  created.open = true;
  created.function = windowFunction;
  gfx::ResizeClientBuffer(created, width, height);
  // Growing the vector may move every Window, so pointers from an earlier FindWindow end here.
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

// Desktop window and buffer must agree in size, so both change before the whole picture is
// presented again. A refused size changes neither. The grids in the window are not resized here.
int32_t GfxSetClientSize(int32_t window, int32_t width, int32_t height) {
  gfx::Window* found = gfx::FindWindow(window);
  if (found == nullptr) return -1;
  if (!gfx::SizeAllowed(width, height)) return gfx::Fail(kGfxErrorBadSize);
  backend::SetClientSize(window, width, height);
  gfx::ResizeClientBuffer(*found, width, height);
  gfx::PresentWholeWindow(window);
  return 0;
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
