/*
 * Answers from the tables behind gfx::State(), where a grid or window number is the index of its
 * entry. Reading a pixel first finds the grid, then takes an Image grid's picture or the pixels of
 * the window the grid lies in. Posted messages join the same queue that waiting desktop events are
 * counted in.
 */
#include "tests/support/gfx_probe.h"

#include "platform/gfx/gfx.h"
#include "platform/gfx/gfx_tables.h"

namespace {

// The pixel (x, y) of an Image grid's picture, inside it: its own bitmap, or the window pixels
// it is kept as, or all light grey before it is first drawn on (see image_mirror.h).
uint32_t ImagePixel(const gfx::Grid& image, int32_t x, int32_t y) {
  if (!image.bitmap.empty())
    return image
        .bitmap[static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)];
  if (image.mirroredOn == 0) return gfx::kLightGrey;
  const gfx::Grid& on = gfx::State().grids[image.mirroredOn];
  const gfx::Window& window = gfx::State().windows[on.window];
  // Moves the point by the other grid's origin, in rows of keptWidth: with that grid at (5, 3) and
  // keptWidth 40, point (2, 1) is pixel 4 * 40 + 7 = 167.
  return window.pixels[static_cast<size_t>(on.y + y) * static_cast<size_t>(window.keptWidth) +
                       static_cast<size_t>(on.x + x)];
}

}  // namespace

bool GfxLibraryStarted() {
  return gfx::State().started;
}

int32_t GfxReadPixel(int32_t grid, int32_t x, int32_t y, uint32_t& pixel) {
  pixel = 0;
  const gfx::Grid* found = gfx::FindGrid(grid);
  if (found == nullptr) return -1;
  if (x < 0 || y < 0 || x >= found->width || y >= found->height)
    return gfx::Fail(kGfxErrorBadArgument);
  if (found->type == kGridTypeImage) {
    pixel = ImagePixel(*found, x, y);
    return 0;
  }
  const gfx::Window& window = gfx::State().windows[found->window];
  // A grid may reach past its window, so a point inside the grid is checked again in window
  // coordinates; 64 bits keep the sum from overflowing.
  const int64_t wx = static_cast<int64_t>(found->x) + x;
  const int64_t wy = static_cast<int64_t>(found->y) + y;
  // Only the kept part of the client area has pixels.
  if (wx < 0 || wy < 0 || wx >= window.keptWidth || wy >= window.keptHeight)
    return gfx::Fail(kGfxErrorBadArgument);
  pixel = window.pixels[static_cast<size_t>(wy) * window.keptWidth + wx];
  return 0;
}

SlotFunction GfxGridFunction(int32_t grid) {
  const gfx::Grid* found = gfx::FindGrid(grid);
  return found == nullptr ? nullptr : found->function;
}

int32_t GfxGridCount() {
  const gfx::Tables& tables = gfx::State();
  // Entry 0 is not counted as a grid, so four entries make 3 the highest number.
  return tables.grids.empty() ? 0 : static_cast<int32_t>(tables.grids.size()) - 1;
}

int32_t GfxPostMessage(int32_t window, int32_t message, int32_t v0, int32_t v1, int32_t v2,
                       int32_t v3, int32_t r0, int32_t r1) {
  if (gfx::FindWindow(window) == nullptr) return -1;
  if (message < 1) return gfx::Fail(kGfxErrorBadArgument);
  gfx::State().queue.push_back({window, message, v0, v1, v2, v3, r0, r1});
  return 0;
}

int32_t GfxPendingMessages() {
  if (!gfx::State().started) return gfx::Fail(kGfxErrorNotStarted);
  // Events still waiting at the desktop are not in the queue yet, so they are taken in before
  // counting.
  gfx::TakeWaitingEvents();
  return static_cast<int32_t>(gfx::State().queue.size());
}
