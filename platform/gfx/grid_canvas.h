// Drawing on a grid: where its pixels live and how a change reaches the screen.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/gfx/raster.h"

namespace gfx {

// Draws with grid-relative pixel coordinates shifted by (originX, originY).
using GridDrawing =
    std::function<raster::Rect(const raster::Canvas& canvas, int32_t originX, int32_t originY)>;

// Runs the drawing for a grid: on the window, clipped to the grid, and then into its image
// buffer at the same grid-relative place; for an Image grid on its own bitmap only. What
// changed on the window is presented. Fails (-1) for a bad grid number.
int32_t DrawOnGrid(int32_t grid, const GridDrawing& drawing);

}  // namespace gfx
