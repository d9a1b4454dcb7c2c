// Grids: rectangles of a window with scaled coordinates of their own. A grid of type "Image"
// is off-screen: it keeps its picture in a bitmap and takes no mouse input.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>

#include "platform/gfx/gfx.h"
#include "platform/gfx/gfx_tables.h"
#include "platform/gfx/gfx_toolkit.h"
#include "platform/gfx/image_mirror.h"
#include "platform/gfx/raster.h"
#include "platform/gfx/scaled.h"

namespace gfx {

namespace {

bool PositionAllowed(int64_t x, int64_t y) {
  return std::llabs(x) <= kMaxPosition && std::llabs(y) <= kMaxPosition;
}

}  // namespace

}  // namespace gfx

using gfx::State;

int32_t MakeGrid(int32_t& grid, int32_t gridType, int32_t x, int32_t y, int32_t width,
                 int32_t height, int32_t window, int32_t parent, SlotFunction gridFunction) {
  grid = 0;
  gfx::Tables& t = State();
  if (!t.started) return gfx::Fail(kGfxErrorNotStarted);
  if (gridType < 0 || static_cast<size_t>(gridType) >= t.gridTypes.names.size())
    return gfx::Fail(kGfxErrorBadGridType);
  if (gfx::FindWindow(window) == nullptr) return -1;
  int64_t absoluteX = x;
  int64_t absoluteY = y;
  if (parent != 0) {
    const gfx::Grid* above = gfx::FindGrid(parent);
    if (above == nullptr) return -1;
    if (above->window != window) return gfx::Fail(kGfxErrorBadGrid);
    absoluteX += above->x;
    absoluteY += above->y;
  }
  if (!gfx::SizeAllowed(width, height)) return gfx::Fail(kGfxErrorBadSize);
  if (!gfx::PositionAllowed(absoluteX, absoluteY)) return gfx::Fail(kGfxErrorBadArgument);
  if (t.grids.empty()) t.grids.emplace_back();  // number 0 is never a grid
  gfx::Grid made;
  made.used = true;
  made.type = gridType;
  made.window = window;
  made.parent = parent;
  made.x = static_cast<int32_t>(absoluteX);
  made.y = static_cast<int32_t>(absoluteY);
  made.width = width;
  made.height = height;
  made.function = gridFunction;
  // An Image grid gets its bitmap when it is first drawn on (see image_mirror.h).
  t.grids.push_back(std::move(made));
  grid = static_cast<int32_t>(t.grids.size()) - 1;
  return 0;
}

int32_t AttachImageBuffer(int32_t grid, int32_t imageGrid, int32_t x, int32_t y) {
  gfx::Grid* target = gfx::FindGrid(grid);
  if (target == nullptr) return -1;
  gfx::Grid* image = gfx::FindGrid(imageGrid);
  if (image == nullptr) return -1;
  if (image->type != kGridTypeImage || target->type == kGridTypeImage)
    return gfx::Fail(kGfxErrorBadGridType);
  if (image->window != target->window) return gfx::Fail(kGfxErrorBadWindow);
  if (gfx::ImageMirrored(*target)) gfx::OwnBitmap(gfx::State().grids[target->imageBuffer]);
  target->imageBuffer = imageGrid;
  return 0;
}

int32_t MapGridToScaledBox(int32_t grid, double left, double top, double right, double bottom) {
  gfx::Grid* found = gfx::FindGrid(grid);
  if (found == nullptr) return -1;
  // A box without width or height would divide by zero in every conversion.
  bool finite = std::isfinite(left) && std::isfinite(top) && std::isfinite(right) &&
                std::isfinite(bottom) && std::isfinite(right - left) && std::isfinite(bottom - top);
  // Only equal sides are refused. A reversed box is valid: top 100 and bottom 0 make scaled y grow
  // upwards. The differences are tested too, since two finite sides such as -1e308 and 1e308 lie
  // infinitely far apart in a double.
  if (!finite || left == right || top == bottom) return gfx::Fail(kGfxErrorBadArgument);
  found->box = {left, top, right, bottom};
  found->boxMapped = true;
  return 0;
}

int32_t GridPointToScaledPoint(int32_t grid, int32_t x, int32_t y, double& scaledX,
                               double& scaledY) {
  scaledX = 0;
  scaledY = 0;
  const gfx::Grid* found = gfx::FindGrid(grid);
  if (found == nullptr) return -1;
  gfx::ScaledBox box = gfx::EffectiveBox(*found);
  // One product with the quotient and one sum; a single pixel spans no scaled distance.
  double factorX = found->width > 1 ? (box.right - box.left) / (found->width - 1) : 0.0;
  double factorY = found->height > 1 ? (box.bottom - box.top) / (found->height - 1) : 0.0;
  // The divisor is width - 1, so the last pixel lands on the right side itself: with width 101 and
  // a box from 0 to 50 the factor is 0.5, and x = 100 gives 50.
  scaledX = x * factorX + box.left;
  scaledY = y * factorY + box.top;
  return 0;
}

int32_t GfxGridGeometry(int32_t grid, GridGeometry& geometry) {
  geometry = {};
  const gfx::Grid* found = gfx::FindGrid(grid);
  if (found == nullptr) return -1;
  geometry = {found->window, found->x, found->y, found->width, found->height};
  return 0;
}

int32_t GfxMoveGrid(int32_t grid, int32_t x, int32_t y, int32_t width, int32_t height) {
  gfx::Grid* found = gfx::FindGrid(grid);
  if (found == nullptr) return -1;
  if (!gfx::SizeAllowed(width, height)) return gfx::Fail(kGfxErrorBadSize);
  if (!gfx::PositionAllowed(x, y)) return gfx::Fail(kGfxErrorBadArgument);
  // A kept image stays one only while its grid and window stay as they are.
  if (gfx::ImageMirrored(*found)) gfx::OwnBitmap(gfx::State().grids[found->imageBuffer]);
  if (found->type == kGridTypeImage) {
    // An Image grid's bitmap follows its size.
    gfx::OwnBitmap(*found);
    found->bitmap =
        raster::Resized(found->bitmap, found->width, found->height, width, height, gfx::kLightGrey);
  }
  found->x = x;
  found->y = y;
  found->width = width;
  found->height = height;
  return 0;
}
