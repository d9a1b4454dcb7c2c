// Image buffers kept as the window pixels they equal.
#include "platform/gfx/image_mirror.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/gfx/gfx.h"

namespace gfx {

namespace {

raster::Rect AreaOf(const Grid& grid) {
  return {grid.x, grid.y, grid.x + grid.width, grid.y + grid.height};
}

}  // namespace

bool ImageMirrored(const Grid& grid) {
  if (grid.imageBuffer == 0) return false;
  const Tables& t = State();
  const int32_t on = t.grids[grid.imageBuffer].mirroredOn;
  return on != 0 && &t.grids[on] == &grid;
}

void OwnBitmap(Grid& image) {
  if (!image.bitmap.empty()) return;
  // Allocated as every picture is, so that a shortage of memory ends in one line.
  image.bitmap = raster::Resized({}, 0, 0, image.width, image.height, kLightGrey);
  if (image.mirroredOn == 0) return;
  // The grid it is kept under lies in its window and has the image's very size.
  const Grid& on = State().grids[image.mirroredOn];
  const Window& window = State().windows[on.window];
  for (int32_t y = 0; y < image.height; ++y) {
    auto from = window.pixels.begin() + static_cast<ptrdiff_t>(on.y + y) * window.keptWidth +
                static_cast<ptrdiff_t>(on.x);
    std::copy(from, from + image.width,
              image.bitmap.begin() + static_cast<ptrdiff_t>(y) * image.width);
  }
  image.mirroredOn = 0;
  --State().keptImages;
}

void SeparateImagesUnder(int32_t window, const raster::Rect& area, int32_t drawer) {
  // Strokes come by the thousand: without another kept image there is nothing to look for.
  if (State().keptImages <= (drawer != 0 ? 1 : 0)) return;
  std::vector<Grid>& grids = State().grids;
  for (size_t i = 1; i < grids.size(); ++i) {
    Grid& image = grids[i];
    if (image.mirroredOn == 0 || image.mirroredOn == drawer) continue;
    const Grid& on = grids[image.mirroredOn];
    if (on.window == window && !raster::Intersect(AreaOf(on), area).Empty()) OwnBitmap(image);
  }
}

bool MirrorImage(int32_t number) {
  Tables& t = State();
  const Grid& grid = t.grids[number];
  if (grid.type == kGridTypeImage || grid.imageBuffer == 0) return false;
  Grid& image = t.grids[grid.imageBuffer];
  const Window& window = t.windows[grid.window];
  const raster::Rect area = AreaOf(grid);
  // Within the part of the client area that keeps pixels.
  const bool inWindow = area.left >= 0 && area.top >= 0 && area.right <= window.keptWidth &&
                        area.bottom <= window.keptHeight;
  if (!inWindow || image.width != grid.width || image.height != grid.height) return false;
  std::vector<uint32_t>().swap(image.bitmap);
  if (image.mirroredOn == 0) ++t.keptImages;
  image.mirroredOn = number;
  return true;
}

}  // namespace gfx
