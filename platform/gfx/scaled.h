// A grid's scaled coordinates and its pixels.
#pragma once

#include <cstdint>

#include "platform/gfx/gfx_tables.h"

namespace gfx {

// Pixel coordinates handed to the raster stay within this range, so that adding a grid's
// position (at most kMaxPosition) never leaves 32 bits.
inline constexpr int32_t kPixelLimit = 1 << 28;
inline constexpr int32_t kMaxPosition = 1 << 24;

// The box in effect: the mapped one, or pixel coordinates while none has been mapped.
ScaledBox EffectiveBox(const Grid& grid);

// The pixel nearest to a scaled point (halves to even), relative to the grid's top left.
// False for a coordinate that is not a finite number.
bool ScaledToPixel(const Grid& grid, double x, double y, int32_t& px, int32_t& py);

}  // namespace gfx
