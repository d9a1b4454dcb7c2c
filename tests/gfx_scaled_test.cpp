// Scaled coordinates on grids: pixel to scaled point, scaled point to pixel, and the shapes
// drawn in scaled units, read back from the window.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "platform/gfx/gfx.h"
#include "platform/gfx/gfx_toolkit.h"
#include "platform/rt/runtime.h"
#include "tests/support/gfx_probe.h"
#include "tests/support/platform_fixture.h"

namespace {

using PixelSet = std::set<std::pair<int32_t, int32_t>>;

constexpr int32_t kGreen = 20;
constexpr int32_t kBlack = 0;

// Returns 0 without looking at its slots, so through it the windows and grids of these tests draw
// nothing of their own, and the pixels read back come from the calls under test.
int32_t NoMessages(Slot&, Slot&, Slot&, Slot&, Slot&, Slot&, Slot&, Slot&) {
  return 0;
}

// A hidden window with one grid over its client area and the board's scaled box.
struct BoardGrid {
  int32_t window = 0;
  int32_t grid = 0;
  // The size fixes the scale used in the expected numbers below. 551 pixels make 550 steps over
  // 800 units, which is 0.6875 pixel per unit across; 457 pixels make 456 steps, which is 0.57
  // pixel per unit down.
  int32_t width = 551;
  int32_t height = 457;

  // The order matters: the grid needs the window's number, and the box and background need the
  // grid's. Failures are recorded with EXPECT because the ASSERT macros return from the function
  // and cannot be used in a constructor.
  BoardGrid() {
    StartPlatformOnce();
    EXPECT_EQ(OpenWindow(window, 0, 10, 10, width, height, NoMessages, ""), 0);
    EXPECT_EQ(MakeGrid(grid, kGridTypeCoordinate, 0, 0, width, height, window, 0, NoMessages), 0);
    // The box is given as left, top, right, bottom. Top is 900 and bottom 100, so scaled y grows
    // upwards while pixel y grows downwards.
    EXPECT_EQ(MapGridToScaledBox(grid, 100.0, 900.0, 900.0, 100.0), 0);
    EXPECT_EQ(PaintGridBackground(grid, kGreen), 0);
  }

  // Reads the grid back pixel by pixel, 251,807 reads a call, so it is best kept out of inner
  // loops. The result is a set, so two drawings compare equal whatever order their pixels were
  // drawn in.
  PixelSet Pixels(uint32_t pixel) const {
    PixelSet set;
    for (int32_t y = 0; y < height; ++y) {
      for (int32_t x = 0; x < width; ++x) {
        uint32_t p = 0;
        EXPECT_EQ(GfxReadPixel(grid, x, y, p), 0);
        if (p == pixel) set.insert({x, y});
      }
    }
    return set;
  }
};

// What GfxReadPixel gives for the two colour numbers above. The comparison covers the full 32
// bits, top byte included.
const uint32_t kGreenPixel = 0xFF00FF00u;
const uint32_t kBlackPixel = 0xFF000000u;

TEST(GfxScaled, PixelsFallIntoTheBoardSquaresOfTheTables) {
  BoardGrid board;
  // First pixel of each board column 1..9 and of each board row 9..1 (counted from the top).
  const int32_t columnStarts[] = {0, 69, 138, 207, 275, 344, 413, 482, 550};
  // Row 9 is a single pixel line: pixel 0 gives 900, but pixel 1 gives 900 - 1 / 0.57 = 898.2,
  // already row 8. Pixel 57 gives exactly 800 and still belongs to row 8, so row 7 starts at 58.
  const int32_t rowStarts[] = {0, 1, 58, 115, 172, 229, 286, 343, 400};
  for (int32_t px = 0; px <= 550; ++px) {
    double sx = 0, sy = 0;
    ASSERT_EQ(GridPointToScaledPoint(board.grid, px, 0, sx, sy), 0);
    // The starts rise, so the last one that is not beyond the pixel decides the column.
    int32_t expected = 0;
    for (int32_t c = 0; c < 9; ++c)
      if (px >= columnStarts[c]) expected = c + 1;
    // The division drops the part within a square: pixel 68 gives 198.9 and column 1, pixel 69
    // gives 200.36 and column 2.
    EXPECT_EQ(static_cast<int32_t>(FloorDouble(sx)) / 100, expected) << "pixel x " << px;
  }
  for (int32_t py = 0; py <= 456; ++py) {
    double sx = 0, sy = 0;
    ASSERT_EQ(GridPointToScaledPoint(board.grid, 0, py, sx, sy), 0);
    int32_t expected = 0;
    for (int32_t r = 0; r < 9; ++r)
      if (py >= rowStarts[r]) expected = 9 - r;
    EXPECT_EQ(static_cast<int32_t>(FloorDouble(sy)) / 100, expected) << "pixel y " << py;
  }
  // The corners named for the board: index 10 * column + row.
  struct Corner {
    int32_t x, y, index;
  };
  // These sit on both sides of square borders. Pixel (69, 399) gives (200.36, 200) and index 22,
  // while (68, 400), one step away on each axis, gives (198.9, 198.2) and index 11.
  for (Corner c : {Corner{0, 456, 11}, Corner{549, 1, 88}, Corner{68, 400, 11}, Corner{69, 399, 22},
                   Corner{550, 456, 91}, Corner{0, 0, 19}}) {
    double sx = 0, sy = 0;
    ASSERT_EQ(GridPointToScaledPoint(board.grid, c.x, c.y, sx, sy), 0);
    int32_t index = static_cast<int32_t>(FloorDouble(sx)) / 100 * 10 +
                    static_cast<int32_t>(FloorDouble(sy)) / 100;
    EXPECT_EQ(index, c.index) << c.x << "," << c.y;
  }
}

TEST(GfxScaled, ScaledPointsRoundHalvesToTheEvenPixel) {
  StartPlatformOnce();
  int32_t window = 0, grid = 0;
  ASSERT_EQ(OpenWindow(window, 0, 0, 0, 11, 3, NoMessages, ""), 0);
  ASSERT_EQ(MakeGrid(grid, kGridTypeCoordinate, 0, 0, 11, 3, window, 0, nullptr), 0);
  // 11 pixels over 0..20: pixel = x / 2.
  ASSERT_EQ(MapGridToScaledBox(grid, 0.0, 0.0, 20.0, 2.0), 0);
  struct Case {
    double x;
    int32_t pixel;
  };
  // The odd whole numbers land exactly on halves: 1 gives 0.5 and pixel 0, 3 gives 1.5 and pixel
  // 2, 5 gives 2.5 and again pixel 2. The cases 2.9 and 3.1 give 1.45 and 1.55 and show ordinary
  // rounding on either side of a half.
  for (Case c : {Case{1, 0}, Case{3, 2}, Case{5, 2}, Case{7, 4}, Case{9, 4}, Case{2.9, 1},
                 Case{3.1, 2}, Case{20, 10}}) {
    // Clears the pixel of the case before, which would otherwise be counted as a wrong one.
    ASSERT_EQ(PaintGridBackground(grid, kGreen), 0);
    // Both corners are the same point, and a filled box includes its edges, so exactly one pixel
    // shows where x was rounded to.
    ASSERT_EQ(FillRectScaled(grid, kBlack, c.x, 0, c.x, 0), 0);
    for (int32_t px = 0; px < 11; ++px) {
      uint32_t p = 0;
      ASSERT_EQ(GfxReadPixel(grid, px, 0, p), 0);
      // Comparing the two conditions checks both directions: the expected pixel is black and the
      // other pixels of the row are not.
      EXPECT_EQ(p == kBlackPixel, px == c.pixel) << "x " << c.x << " pixel " << px;
    }
  }
}

TEST(GfxScaled, CircleRadiiFollowTheScaledBox) {
  BoardGrid board;
  // The drawpoint stays where it is put here, and each circle of this test is drawn around it.
  ASSERT_EQ(PlaceDrawpointScaled(board.grid, 450, 450), 0);
  // The drawpoint's pixel: (350 * 0.6875, 450 * 0.57) = (240.625, 256.5) -> (241, 256).
  ASSERT_EQ(OutlineCircleScaled(board.grid, kBlack, 0), 0);
  EXPECT_EQ(board.Pixels(kBlackPixel), (PixelSet{{241, 256}}));

  // Removes the centre pixel left by radius 0, which would otherwise be part of the outline's set.
  ASSERT_EQ(PaintGridBackground(board.grid, kGreen), 0);
  ASSERT_EQ(OutlineCircleScaled(board.grid, kBlack, 35), 0);
  PixelSet positive = board.Pixels(kBlackPixel);
  // The start values lie outside the grid, so the first black pixel replaces all four. If nothing
  // was drawn they stay and the checks below fail.
  int32_t minX = 1000, maxX = -1, minY = 1000, maxY = -1;
  for (auto [x, y] : positive) {
    minX = std::min(minX, x), maxX = std::max(maxX, x);
    minY = std::min(minY, y), maxY = std::max(maxY, y);
  }
  // 35 units across are 35 * 0.6875 = 24.06 pixels, hence 24 on both sides of the centre.
  EXPECT_EQ(241 - minX, 24);
  EXPECT_EQ(maxX - 241, 24);
  EXPECT_EQ(256 - minY, maxY - 256);
  // 35 units down are 35 * 0.57 = 19.95 pixels, so either neighbour is accepted as long as top and
  // bottom agree.
  EXPECT_TRUE(256 - minY == 19 || 256 - minY == 20) << 256 - minY;

  ASSERT_EQ(PaintGridBackground(board.grid, kGreen), 0);
  ASSERT_EQ(OutlineCircleScaled(board.grid, kBlack, -35), 0);
  EXPECT_EQ(board.Pixels(kBlackPixel), positive) << "radius -r draws the outline of r";
}

// Every drawpoint of a stone: its 71 outlines (radii -35..35) must leave a solid disc, and
// the 11 discs of the stone one solid stone inside the box that erases it.
TEST(GfxScaled, StoneOutlinesFillASolidShapeInsideTheEraseBox) {
  BoardGrid board;
  const double cx = 450, cy = 450;
  for (int32_t i = -5; i <= 5; ++i) {
    ASSERT_EQ(PlaceDrawpointScaled(board.grid, cx, cy + i), 0);
    // One unit of radius is less than a pixel on both axes, so neighbouring outlines lie close
    // enough to be able to fill the disc. Radius 0 supplies the centre.
    for (int32_t r = -35; r <= 35; ++r)
      ASSERT_EQ(OutlineCircleScaled(board.grid, kBlack, r), 0);
    // Checked after the first drawpoint only, before later discs can cover a hole in this one.
    if (i == -5) {
      // One drawpoint alone: each row and each column of the shape is one unbroken run.
      PixelSet disc = board.Pixels(kBlackPixel);
      std::map<int32_t, std::pair<int32_t, int32_t>> rows;
      for (auto [x, y] : disc) {
        // The set is ordered by x first, so the first pixel met in a row is its leftmost and only
        // the right end needs updating.
        auto [it, fresh] = rows.try_emplace(y, x, x);
        if (!fresh) it->second.second = std::max(it->second.second, x);
      }
      // The spans add up to the number of pixels only if no row has a gap: pixels 3, 4 and 6 span
      // 4 places but count as 3.
      size_t runLength = 0;
      for (auto [y, span] : rows)
        runLength += span.second - span.first + 1;
      EXPECT_EQ(runLength, disc.size()) << "a hole inside a row of the disc";
    }
  }
  PixelSet stone = board.Pixels(kBlackPixel);
  ASSERT_FALSE(stone.empty());
  // The same count is made for the finished stone by rows and by columns, so a gap in either
  // direction shows up.
  std::map<int32_t, std::pair<int32_t, int32_t>> rows, columns;
  for (auto [x, y] : stone) {
    auto [r, freshRow] = rows.try_emplace(y, x, x);
    if (!freshRow) r->second = {std::min(r->second.first, x), std::max(r->second.second, x)};
    auto [c, freshColumn] = columns.try_emplace(x, y, y);
    if (!freshColumn) c->second = {std::min(c->second.first, y), std::max(c->second.second, y)};
  }
  size_t rowRuns = 0, columnRuns = 0;
  for (auto [y, span] : rows)
    rowRuns += span.second - span.first + 1;
  for (auto [x, span] : columns)
    columnRuns += span.second - span.first + 1;
  EXPECT_EQ(rowRuns, stone.size());
  EXPECT_EQ(columnRuns, stone.size());

  // The box reaches 48 units from the centre. The stone reaches about 35 units across and, with
  // the drawpoint moved by up to 5, about 40 up and down, so a margin remains on each side.
  ASSERT_EQ(FillRectScaled(board.grid, kGreen, cx - 48, cy + 48, cx + 48, cy - 48), 0);
  EXPECT_TRUE(board.Pixels(kBlackPixel).empty()) << "the erase box covers the whole stone";
}

TEST(GfxScaled, FilledBoxesIncludeTheirEdgesInAnyCornerOrder) {
  BoardGrid board;
  // The same rectangle named by each of its four possible pairs of first and second corner.
  const double corners[4][4] = {
      {200, 800, 300, 700}, {300, 700, 200, 800}, {300, 800, 200, 700}, {200, 700, 300, 800}};
  PixelSet expected;
  // x: 100 * 0.6875 = 68.75 -> 69, 200 * 0.6875 = 137.5 -> 138; y: 100 * 0.57 = 57, 114.
  for (int32_t y = 57; y <= 114; ++y)
    for (int32_t x = 69; x <= 138; ++x)
      expected.insert({x, y});
  // Both edges count, so the expected box is 138 - 69 + 1 = 70 pixels wide and 58 high. Repainting
  // before each order keeps one result from standing in for the next.
  for (const auto& c : corners) {
    ASSERT_EQ(PaintGridBackground(board.grid, kGreen), 0);
    ASSERT_EQ(FillRectScaled(board.grid, kBlack, c[0], c[1], c[2], c[3]), 0);
    EXPECT_EQ(board.Pixels(kBlackPixel), expected);
  }
}

// A small grid inside a larger window, with an image buffer smaller than itself: nothing,
// however far it reaches, lands outside the grid on the window or outside the image bitmap.
TEST(GfxScaled, DrawingClipsToTheGrid) {
  StartPlatformOnce();
  int32_t window = 0, whole = 0, grid = 0, image = 0;
  ASSERT_EQ(OpenWindow(window, 0, 0, 0, 60, 50, NoMessages, ""), 0);
  // This grid covers the whole window, so reading through it also shows pixels outside the small
  // grid.
  ASSERT_EQ(MakeGrid(whole, kGridTypeCoordinate, 0, 0, 60, 50, window, 0, nullptr), 0);
  ASSERT_EQ(MakeGrid(grid, kGridTypeCoordinate, 5, 5, 20, 15, window, whole, nullptr), 0);
  ASSERT_EQ(MakeGrid(image, kGridTypeImage, 0, 0, 30, 30, window, 0, nullptr), 0);
  // Drawing on the small grid now also goes to the image, starting at the image's own corner (0,
  // 0).
  ASSERT_EQ(AttachImageBuffer(grid, image, 0, 0), 0);
  ASSERT_EQ(PaintGridBackground(whole, kGreen), 0);
  ASSERT_EQ(PaintGridBackground(image, kGreen), 0);
  // 20 pixels over 0 to 19 and 15 over 0 to 14 make one unit one pixel, with y not turned over
  // this time.
  ASSERT_EQ(MapGridToScaledBox(grid, 0.0, 0.0, 19.0, 14.0), 0);
  // Far beyond what int32_t can hold, so these coordinates have to be limited before they can
  // become pixel numbers.
  const double far = 1e12;
  // This fill alone blackens the whole small grid. The shapes after it can change the result only
  // by drawing outside.
  ASSERT_EQ(FillRectScaled(grid, kBlack, -far, -far, far, far), 0);
  ASSERT_EQ(LineScaled(grid, kBlack, -far, 7, far, 7), 0);
  ASSERT_EQ(OutlineBoxScaled(grid, kBlack, -3, -3, 40, 40), 0);
  ASSERT_EQ(PlaceDrawpointScaled(grid, 10, 7), 0);
  ASSERT_EQ(OutlineCircleScaled(grid, kBlack, far), 0);
  ASSERT_EQ(OutlineCircleScaled(grid, kBlack, 30), 0);
  for (int32_t y = 0; y < 50; ++y) {
    for (int32_t x = 0; x < 60; ++x) {
      uint32_t p = 0;
      ASSERT_EQ(GfxReadPixel(whole, x, y, p), 0);
      // The grid starts at (5, 5) and is 20 by 15, so it ends before x 25 and y 20.
      bool inside = x >= 5 && x < 25 && y >= 5 && y < 20;
      EXPECT_EQ(p == kBlackPixel, inside) << x << "," << y;
    }
  }
  for (int32_t y = 0; y < 30; ++y) {
    for (int32_t x = 0; x < 30; ++x) {
      uint32_t p = 0;
      ASSERT_EQ(GfxReadPixel(image, x, y, p), 0);
      // The image uses its own coordinates, so the black part starts at 0 here and not at 5. The
      // rest of the 30 by 30 bitmap must still be green.
      EXPECT_EQ(p == kBlackPixel, x < 20 && y < 15) << "image " << x << "," << y;
    }
  }
}

TEST(GfxScaled, NumbersThatAreNoCoordinatesAreRefused) {
  BoardGrid board;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // Each call below has one bad number among good ones, so a check that skips an argument would be
  // noticed.
  EXPECT_EQ(LineScaled(board.grid, kBlack, nan, 100, 500, 500), -1);
  EXPECT_EQ(GfxErrorNumber(), kGfxErrorBadArgument);
  EXPECT_EQ(FillRectScaled(board.grid, kBlack, 100, 100, inf, 500), -1);
  EXPECT_EQ(OutlineBoxScaled(board.grid, kBlack, 100, -inf, 500, 500), -1);
  EXPECT_EQ(PlaceDrawpointScaled(board.grid, 450, nan), -1);
  EXPECT_EQ(OutlineCircleScaled(board.grid, kBlack, nan), -1);
  EXPECT_EQ(OutlineCircleScaled(board.grid, kBlack, inf), -1);
  // A box without width or height would divide by zero; the old box stays.
  EXPECT_EQ(MapGridToScaledBox(board.grid, 100, 900, 100, 100), -1);
  // The call above has equal left and right edges, this one equal top and bottom edges; each is
  // refused by itself.
  EXPECT_EQ(MapGridToScaledBox(board.grid, 100, 900, 900, 900), -1);
  EXPECT_EQ(MapGridToScaledBox(board.grid, 100, 900, inf, 100), -1);
  EXPECT_EQ(board.Pixels(kGreenPixel).size(), 551u * 457u) << "nothing drawn";
  double sx = 0, sy = 0;
  // The last pixel still maps to the far corner of the first box, which shows that the refused
  // boxes replaced nothing.
  ASSERT_EQ(GridPointToScaledPoint(board.grid, 550, 456, sx, sy), 0);
  EXPECT_DOUBLE_EQ(sx, 900.0);
  EXPECT_DOUBLE_EQ(sy, 100.0);
}

}  // namespace
