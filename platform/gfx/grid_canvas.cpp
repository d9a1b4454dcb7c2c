// Drawing on a grid's window pixels and its image buffer.
#include "platform/gfx/grid_canvas.h"

#include "platform/backend/backend.h"
#include "platform/gfx/gfx.h"
#include "platform/gfx/gfx_tables.h"
#include "platform/gfx/image_mirror.h"

namespace gfx {

namespace {

// Runs one drawing callback on the memory behind a grid. An Image grid is drawn once, on its own
// bitmap; another grid is drawn on the window's pixels and, if it has an image buffer, a second
// time on that bitmap from origin (0, 0). The window pass alone decides which rectangle is
// presented.
raster::Canvas BitmapCanvas(Grid& image, int32_t clipWidth, int32_t clipHeight) {
  return {image.bitmap.data(), image.width, image.height, image.width,
          raster::Rect{0, 0, clipWidth, clipHeight}};
}

bool SameRect(const raster::Rect& a, const raster::Rect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

int32_t Draw(int32_t number, const GridDrawing& drawing, bool solid) {
  Grid* grid = FindGrid(number);
  if (grid == nullptr) return -1;
  if (grid->type == kGridTypeImage) {
    OwnBitmap(*grid);
    drawing(BitmapCanvas(*grid, grid->width, grid->height), 0, 0);
    return 0;
  }
  const raster::Rect area{grid->x, grid->y, grid->x + grid->width, grid->y + grid->height};
  const bool mirrored = ImageMirrored(*grid);
  SeparateImagesUnder(grid->window, area, mirrored ? number : 0);
  raster::Canvas canvas = WindowCanvas(State().windows[grid->window], area);
  raster::Rect dirty;
  {
    backend::PixelLock lock;  // the desktop may be reading these pixels
    dirty = drawing(canvas, grid->x, grid->y);
    PresentWindow(grid->window, dirty);
  }
  // A solid drawing over the whole grid leaves on the window the very picture that the image
  // buffer is to hold, so the image can be kept as the window pixels from now on.
  if (!mirrored && grid->imageBuffer != 0 &&
      !(solid && SameRect(dirty, area) && MirrorImage(number))) {
    Grid& image = State().grids[grid->imageBuffer];
    OwnBitmap(image);
    drawing(BitmapCanvas(image, grid->width, grid->height), 0, 0);
  }
  return 0;
}

}  // namespace

int32_t DrawOnGrid(int32_t grid, const GridDrawing& drawing) {
  return Draw(grid, drawing, false);
}

int32_t DrawSolidOnGrid(int32_t grid, const GridDrawing& drawing) {
  return Draw(grid, drawing, true);
}

}  // namespace gfx
