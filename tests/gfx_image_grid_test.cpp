// An Image grid moved and resized with GfxMoveGrid: its bitmap follows the new size, keeps what
// fits at its top left and is light grey elsewhere, and what it holds still repaints a grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "platform/gfx/gfx.h"
#include "platform/gfx/gfx_toolkit.h"
#include "tests/support/gfx_probe.h"
#include "tests/support/platform_fixture.h"

namespace {

constexpr int32_t kWidth = 6;
constexpr int32_t kHeight = 4;
constexpr uint32_t kLightGrey = 0xFFC0C0C0u;  // a new bitmap's colour

int32_t NoMessages(Slot&, Slot&, Slot&, Slot&, Slot&, Slot&, Slot&, Slot&) {
  return 0;
}

// A colour of its own for each pixel (a direct colour: 0xRRGGBB00), and the pixel it gives.
int32_t ColourAt(int32_t x, int32_t y) {
  return static_cast<int32_t>(0x20000000u | static_cast<uint32_t>(y) << 16 |
                              static_cast<uint32_t>(x) << 8);
}
uint32_t PixelOf(int32_t x, int32_t y) {
  return 0xFF200000u | static_cast<uint32_t>(y) << 8 | static_cast<uint32_t>(x);
}

class GfxImageGrid : public testing::Test {
 protected:
  void SetUp() override {
    StartPlatformOnce();
    ASSERT_EQ(OpenWindow(window_, kWindowDefault, 0, 0, 40, 30, NoMessages, ""), 0);
  }

  // A new kWidth x kHeight Image grid at (1, 1) whose every pixel names its place.
  int32_t NewPaintedImage() {
    int32_t image = 0;
    EXPECT_EQ(MakeGrid(image, kGridTypeImage, 1, 1, kWidth, kHeight, window_, 0, nullptr), 0);
    for (int32_t y = 0; y < kHeight; ++y)
      for (int32_t x = 0; x < kWidth; ++x)
        EXPECT_EQ(GfxFillPixels(image, ColourAt(x, y), x, y, 1, 1), 0);
    return image;
  }

  static uint32_t Read(int32_t grid, int32_t x, int32_t y) {
    uint32_t pixel = 0;
    EXPECT_EQ(GfxReadPixel(grid, x, y, pixel), 0) << "at " << x << "," << y;
    return pixel;
  }

  // The grid is width x height, holding the painted pixels where they were kept (x below
  // keptWidth, y below keptHeight) and light grey elsewhere.
  static void ExpectKept(int32_t grid, int32_t width, int32_t height, int32_t keptWidth,
                         int32_t keptHeight) {
    for (int32_t y = 0; y < height; ++y) {
      for (int32_t x = 0; x < width; ++x) {
        const bool kept = x < keptWidth && y < keptHeight;
        EXPECT_EQ(Read(grid, x, y), kept ? PixelOf(x, y) : kLightGrey) << "at " << x << "," << y;
      }
    }
    uint32_t pixel = 0;
    EXPECT_EQ(GfxReadPixel(grid, width, 0, pixel), -1) << "a column past the new width";
    EXPECT_EQ(GfxReadPixel(grid, 0, height, pixel), -1) << "a row past the new height";
  }

  int32_t window_ = 0;
};

TEST_F(GfxImageGrid, TheBitmapFollowsTheNewSize) {
  struct Case {
    const char* what;
    int32_t width, height;
  };
  const Case cases[] = {
      {"grown", 9, 7},
      {"shrunk", 3, 2},
      {"the same size", kWidth, kHeight},
      {"wider", 9, kHeight},
      {"taller", kWidth, 7},
      {"wider and lower", 9, 2},
      {"narrower and taller", 3, 7},
      {"one pixel", 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.what << ": " << c.width << "x" << c.height);
    const int32_t image = NewPaintedImage();
    ASSERT_EQ(GfxMoveGrid(image, 5, 7, c.width, c.height), 0);
    GridGeometry geometry;
    ASSERT_EQ(GfxGridGeometry(image, geometry), 0);
    EXPECT_EQ(geometry.x, 5);
    EXPECT_EQ(geometry.y, 7);
    EXPECT_EQ(geometry.width, c.width);
    EXPECT_EQ(geometry.height, c.height);
    ExpectKept(image, c.width, c.height, std::min(kWidth, c.width), std::min(kHeight, c.height));
  }
}

// What a shrink cuts off is gone: growing back brings light grey, not the old pixels.
TEST_F(GfxImageGrid, AShrinkForgetsWhatItCut) {
  const int32_t image = NewPaintedImage();
  ASSERT_EQ(GfxMoveGrid(image, 1, 1, 3, 2), 0);
  ASSERT_EQ(GfxMoveGrid(image, 1, 1, kWidth, kHeight), 0);
  ExpectKept(image, kWidth, kHeight, 3, 2);
}

// A move alone keeps every pixel; a refused size changes nothing.
TEST_F(GfxImageGrid, AMoveKeepsThePictureAndARefusedSizeChangesNothing) {
  const int32_t image = NewPaintedImage();
  ASSERT_EQ(GfxMoveGrid(image, 20, 10, kWidth, kHeight), 0);
  ExpectKept(image, kWidth, kHeight, kWidth, kHeight);
  EXPECT_EQ(GfxMoveGrid(image, 0, 0, 0, kHeight), -1);
  EXPECT_EQ(GfxMoveGrid(image, 0, 0, kWidth, -1), -1);
  GridGeometry geometry;
  ASSERT_EQ(GfxGridGeometry(image, geometry), 0);
  EXPECT_EQ(geometry.x, 20);
  EXPECT_EQ(geometry.width, kWidth);
  EXPECT_EQ(geometry.height, kHeight);
  ExpectKept(image, kWidth, kHeight, kWidth, kHeight);
}

// Grown with the grid it backs, the bitmap takes drawing over the whole new size and repaints
// the grid from it.
TEST_F(GfxImageGrid, AGrownImageBufferTakesDrawingAndRepaints) {
  int32_t grid = 0;
  ASSERT_EQ(MakeGrid(grid, kGridTypeCoordinate, 1, 1, kWidth, kHeight, window_, 0, nullptr), 0);
  const int32_t image = NewPaintedImage();
  ASSERT_EQ(AttachImageBuffer(grid, image, 0, 0), 0);
  ASSERT_EQ(GfxMoveGrid(grid, 1, 1, 9, 7), 0);
  ASSERT_EQ(GfxMoveGrid(image, 1, 1, 9, 7), 0);
  ASSERT_EQ(GfxFillPixels(grid, ColourAt(8, 6), 8, 6, 1, 1), 0);  // in the grown part
  EXPECT_EQ(Read(image, 8, 6), PixelOf(8, 6));

  // Black over the window alone, through a grid without an image buffer; then the repaint.
  int32_t cover = 0;
  ASSERT_EQ(MakeGrid(cover, kGridTypeCoordinate, 1, 1, 9, 7, window_, 0, nullptr), 0);
  ASSERT_EQ(GfxFillPixels(cover, 0, 0, 0, 9, 7), 0);
  ASSERT_EQ(Read(grid, 0, 0), 0xFF000000u);
  ASSERT_EQ(RepaintFromImageBuffer(grid), 0);
  for (int32_t y = 0; y < 7; ++y) {
    for (int32_t x = 0; x < 9; ++x) {
      const bool kept = x < kWidth && y < kHeight;
      const bool drawn = x == 8 && y == 6;
      EXPECT_EQ(Read(grid, x, y), kept || drawn ? PixelOf(x, y) : kLightGrey)
          << "at " << x << "," << y;
    }
  }
}

}  // namespace
