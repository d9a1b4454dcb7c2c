// Look-ups through the platform's public operations, checked as they are made.
#include "tests/support/platform_lookups.h"

#include <gtest/gtest.h>

#include "platform/gfx/gfx.h"
#include "tests/support/gfx_probe.h"

int32_t Msg(std::string_view name) {
  int32_t number = 0;
  // EXPECT_EQ records a failure but lets the test go on, so the caller still gets a number, 0 if
  // the call wrote none.
  EXPECT_EQ(GfxMessageNameToNumber(name, number), 0) << name;
  return number;
}

GridGeometry Geometry(int32_t grid) {
  GridGeometry geometry;
  EXPECT_EQ(GfxGridGeometry(grid, geometry), 0) << "grid " << grid;
  return geometry;
}

int32_t WindowOf(int32_t grid) {
  return Geometry(grid).window;
}

uint32_t PixelAt(int32_t grid, int32_t x, int32_t y) {
  uint32_t pixel = 0;
  // GfxReadPixel clears the pixel before its checks, so a failed read hands back 0.
  EXPECT_EQ(GfxReadPixel(grid, x, y, pixel), 0) << "grid " << grid << " pixel " << x << "," << y;
  return pixel;
}
