// Scaled coordinates to pixels: multiply first, then divide, then round halves to even.
#include "platform/gfx/scaled.h"

#include <algorithm>
#include <cmath>

namespace gfx {

namespace {

// Maps low to pixel 0 and high to pixel pixels - 1. With low 0, high 10 and 3 pixels, 2.5 gives
// 0.5 and so pixel 0, while 7.5 gives 1.5 and so pixel 2.
int32_t ToPixel(double value, double low, double high, int32_t pixels) {
  if (pixels <= 1) return 0;
  double p = std::nearbyint((value - low) * (pixels - 1) / (high - low));
  // An empty range (high equal to low) divides by zero: 0/0 is NaN and must be caught before the
  // cast, while an infinity is clamped below.
  if (std::isnan(p)) return 0;
  return static_cast<int32_t>(std::clamp<double>(p, -kPixelLimit, kPixelLimit));
}

}  // namespace

ScaledBox EffectiveBox(const Grid& grid) {
  if (grid.boxMapped) return grid.box;
  return {0.0, 0.0, static_cast<double>(grid.width - 1), static_cast<double>(grid.height - 1)};
}

bool ScaledToPixel(const Grid& grid, double x, double y, int32_t& px, int32_t& py) {
  px = 0;
  py = 0;
  if (!std::isfinite(x) || !std::isfinite(y)) return false;
  ScaledBox box = EffectiveBox(grid);
  px = ToPixel(x, box.left, box.right, grid.width);
  py = ToPixel(y, box.top, box.bottom, grid.height);
  return true;
}

}  // namespace gfx
