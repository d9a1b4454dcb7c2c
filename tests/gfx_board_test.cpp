// A board like the game's: a 551 x 457 grid with an image buffer, painted green and ruled in
// blue, read back from the window, the image buffer and the screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "platform/backend/backend.h"
#include "platform/gfx/gfx.h"
#include "platform/gfx/gfx_toolkit.h"
#include "tests/support/desktop_input.h"
#include "tests/support/gfx_probe.h"
#include "tests/support/platform_fixture.h"

namespace {

constexpr int32_t kWidth = 551;
constexpr int32_t kHeight = 457;
constexpr uint32_t kGreen = 0xFF00FF00u;
constexpr uint32_t kBlue = 0xFF0000FFu;
constexpr uint32_t kBlack = 0xFF000000u;

int32_t NoMessages(Slot&, Slot&, Slot&, Slot&, Slot&, Slot&, Slot&, Slot&) {
  return 0;
}

// The pixel columns and rows of the outline and the seven lines each way:
// x = (sx - 100) * 550 / 800 and y = (900 - sy) * 456 / 800, halves to even.
const std::set<int32_t> kLineColumns = {0, 69, 138, 206, 275, 344, 412, 481, 550};
const std::set<int32_t> kLineRows = {0, 57, 114, 171, 228, 285, 342, 399, 456};

class GfxBoard : public testing::Test {
 protected:
  void SetUp() override {
    StartPlatformOnce();
    ASSERT_EQ(OpenWindow(window_, kWindowDefault, 200, 100, kWidth, kHeight, NoMessages, ""), 0);
    ASSERT_EQ(ChangeWindowCaption(window_, "Tavorin"), 0);
    ASSERT_EQ(GfxDisplayWindow(window_), 0);
    int32_t type = 0;
    ASSERT_EQ(DefineGridType("GraphicsBoard", type), 0);
    ASSERT_EQ(MakeGrid(grid_, type, 0, 0, kWidth, kHeight, window_, 0, NoMessages), 0);
    ASSERT_EQ(MakeGrid(image_, kGridTypeImage, 0, 0, kWidth, kHeight, window_, 0, nullptr), 0);
    ASSERT_EQ(AttachImageBuffer(grid_, image_, 0, 0), 0);
    ASSERT_EQ(MapGridToScaledBox(grid_, 100.0, 900.0, 900.0, 100.0), 0);
    ASSERT_EQ(PaintGridBackground(grid_, 20), 0);
    ASSERT_EQ(OutlineBoxScaled(grid_, 4, 100.0, 900.0, 900.0, 100.0), 0);
    for (int32_t x = 200; x <= 800; x += 100)
      ASSERT_EQ(LineScaled(grid_, 4, x, 100.0, x, 900.0), 0);
    for (int32_t y = 200; y <= 800; y += 100)
      ASSERT_EQ(LineScaled(grid_, 4, 100.0, y, 900.0, y), 0);
  }

  static uint32_t Read(int32_t grid, int32_t x, int32_t y) {
    uint32_t pixel = 0;
    EXPECT_EQ(GfxReadPixel(grid, x, y, pixel), 0);
    return pixel;
  }

  // Every pixel of the grid (window or image) is blue on a line and green elsewhere.
  void ExpectEmptyBoard(int32_t grid) {
    for (int32_t y = 0; y < kHeight; ++y) {
      for (int32_t x = 0; x < kWidth; ++x) {
        bool line = kLineColumns.count(x) || kLineRows.count(y);
        ASSERT_EQ(Read(grid, x, y), line ? kBlue : kGreen) << x << "," << y;
      }
    }
  }

  int32_t window_ = 0;
  int32_t grid_ = 0;
  int32_t image_ = 0;
};

TEST_F(GfxBoard, OutlineAndLinesLandOnTheirPixels) {
  ExpectEmptyBoard(grid_);
  ExpectEmptyBoard(image_);
}

TEST_F(GfxBoard, WhatIsDrawnReachesTheScreen) {
  ASSERT_EQ(PlaceDrawpointScaled(grid_, 450, 450), 0);
  ASSERT_EQ(OutlineCircleScaled(grid_, 0, 10), 0);
  backend::Flush();
  for (auto [x, y] : {std::pair{0, 0},
                      {69, 200},
                      {100, 100},
                      {550, 456},
                      {300, 300},
                      {241, 256},
                      {248, 256},
                      {234, 256}}) {
    uint32_t screen = 0;
    ASSERT_TRUE(test_desktop::ShownPixel(window_, x, y, screen)) << x << "," << y;
    EXPECT_EQ(screen, Read(grid_, x, y)) << x << "," << y;
  }
}

TEST_F(GfxBoard, RepaintRestoresTheWindowFromTheImageBuffer) {
  // A stone at square (4, 4), then a grid without image buffer paints over the whole window.
  ASSERT_EQ(PlaceDrawpointScaled(grid_, 450, 450), 0);
  for (int32_t r = -35; r <= 35; ++r)
    ASSERT_EQ(OutlineCircleScaled(grid_, 124, r), 0);
  const uint32_t stone = Read(grid_, 241, 256);
  EXPECT_EQ(stone, 0xFFFFFFFFu);
  EXPECT_EQ(Read(image_, 241, 256), stone) << "drawing goes into the image buffer too";
  int32_t cover = 0;
  ASSERT_EQ(MakeGrid(cover, kGridTypeCoordinate, 0, 0, kWidth, kHeight, window_, 0, nullptr), 0);
  ASSERT_EQ(PaintGridBackground(cover, 0), 0);
  EXPECT_EQ(Read(grid_, 241, 256), kBlack);
  EXPECT_EQ(Read(grid_, 69, 10), kBlack);
  EXPECT_EQ(Read(image_, 69, 10), kBlue) << "another grid's drawing stays out of the image";

  ASSERT_EQ(RepaintFromImageBuffer(grid_), 0);
  EXPECT_EQ(Read(grid_, 241, 256), stone);
  ASSERT_EQ(FillRectScaled(grid_, 20, 402, 498, 498, 402), 0);  // erase the stone again
  ExpectEmptyBoard(grid_);
}

// The client area grows and shrinks: content stays at the top left, new area is light grey,
// and drawing keeps to the buffer.
TEST_F(GfxBoard, ClientSizeChangesKeepTheContent) {
  ASSERT_EQ(GfxSetClientSize(window_, 600, 500), 0);
  int32_t whole = 0;
  ASSERT_EQ(MakeGrid(whole, kGridTypeCoordinate, 0, 0, 600, 500, window_, 0, nullptr), 0);
  EXPECT_EQ(Read(whole, 69, 10), kBlue);
  EXPECT_EQ(Read(whole, 580, 480), 0xFFC0C0C0u);
  ASSERT_EQ(GfxSetClientSize(window_, 300, 200), 0);
  EXPECT_EQ(Read(whole, 69, 10), kBlue);
  uint32_t pixel = 1;
  EXPECT_EQ(GfxReadPixel(whole, 400, 10, pixel), -1) << "outside the client area";
  ASSERT_EQ(PaintGridBackground(whole, 0), 0);
  ASSERT_EQ(RepaintFromImageBuffer(grid_), 0);
  EXPECT_EQ(Read(whole, 299, 199), kGreen);
  ASSERT_EQ(GfxSetClientSize(window_, kWidth, kHeight), 0);
  EXPECT_EQ(Read(grid_, 300, 300), 0xFFC0C0C0u);
  ASSERT_EQ(RepaintFromImageBuffer(grid_), 0);
  ExpectEmptyBoard(grid_);
}

}  // namespace
