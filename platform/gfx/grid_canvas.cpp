// Drawing on a grid's window pixels and its image buffer.
#include "platform/gfx/grid_canvas.h"

#include "platform/gfx/gfx.h"
#include "platform/gfx/gfx_tables.h"

namespace gfx {

namespace {

raster::Canvas BitmapCanvas(Grid& image, int32_t clipWidth, int32_t clipHeight) {
  return {image.bitmap.data(), image.width, image.height, image.width,
          raster::Rect{0, 0, clipWidth, clipHeight}};
}

}  // namespace

int32_t DrawOnGrid(int32_t number, const GridDrawing& drawing) {
  Grid* grid = FindGrid(number);
  if (grid == nullptr) return -1;
  if (grid->type == kGridTypeImage) {
    drawing(BitmapCanvas(*grid, grid->width, grid->height), 0, 0);
    return 0;
  }
  raster::Canvas canvas =
      WindowCanvas(State().windows[grid->window],
                   raster::Rect{grid->x, grid->y, grid->x + grid->width, grid->y + grid->height});
  raster::Rect dirty = drawing(canvas, grid->x, grid->y);
  if (grid->imageBuffer != 0) {
    Grid& image = State().grids[grid->imageBuffer];
    drawing(BitmapCanvas(image, grid->width, grid->height), 0, 0);
  }
  PresentWindow(grid->window, dirty);
  return 0;
}

}  // namespace gfx
