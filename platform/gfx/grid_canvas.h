// Drawing on a grid: where its pixels live and how a change reaches the screen.
#pragma once

#include <cstdint>
#include <type_traits>

#include "platform/gfx/raster.h"

namespace gfx {

// A drawing with grid-relative pixel coordinates shifted by (originX, originY), handing back the
// rectangle it touched: a reference to the caller's callable, which outlives the call it is
// passed to. Strokes are drawn by the thousand, so nothing is copied or allocated.
class GridDrawing {
 public:
  template <typename Drawing,
            typename = std::enable_if_t<!std::is_same_v<std::decay_t<Drawing>, GridDrawing>>>
  GridDrawing(const Drawing& drawing)  // NOLINT(google-explicit-constructor): a parameter type
      : drawing_(&drawing),
        call_([](const void* d, const raster::Canvas& canvas, int32_t x, int32_t y) {
          return (*static_cast<const Drawing*>(d))(canvas, x, y);
        }) {}

  raster::Rect operator()(const raster::Canvas& canvas, int32_t originX, int32_t originY) const {
    return call_(drawing_, canvas, originX, originY);
  }

 private:
  const void* drawing_;
  raster::Rect (*call_)(const void*, const raster::Canvas&, int32_t, int32_t);
};

// Runs the drawing for a grid: on the window, clipped to the grid, and into its image buffer at
// the same grid-relative place (once only while the image is kept as the window pixels, see
// image_mirror.h); for an Image grid on its own bitmap only. What changed on the window is
// presented. Fails (-1) for a bad grid number.
int32_t DrawOnGrid(int32_t grid, const GridDrawing& drawing);

// The same for a drawing that sets every pixel of the rectangle it hands back, whatever was
// there (a fill): over the whole grid it leaves the window showing what the image is to hold.
int32_t DrawSolidOnGrid(int32_t grid, const GridDrawing& drawing);

}  // namespace gfx
