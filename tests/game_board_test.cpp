// The board window headless: its model and picture after set-up, the stones, the pause, and
// the person's clicks arriving as real desktop events through the platform's dispatch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "game/routines.h"
#include "game/state.h"
#include "platform/gfx/gfx.h"
#include "platform/gfx/gfx_toolkit.h"
#include "tests/support/board_points.h"
#include "tests/support/desktop_input.h"
#include "tests/support/game_fixture.h"
#include "tests/support/platform_fixture.h"
#include "tests/support/platform_lookups.h"

namespace {

constexpr int32_t kGridWidth = 551;
constexpr int32_t kGridHeight = 457;

uint32_t Pixel(int32_t x, int32_t y) {
  return PixelAt(boardGrid, x, y);
}

// A rectangle of window pixels of the board grid, row by row.
struct Picture {
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint32_t> pixels;

  uint32_t At(int32_t x, int32_t y) const { return pixels[(y - top) * width + (x - left)]; }
  bool operator==(const Picture&) const = default;
};

Picture Read(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, kGridWidth - 1);
  bottom = std::min(bottom, kGridHeight - 1);
  Picture picture{left, top, right - left + 1, bottom - top + 1, {}};
  for (int32_t y = top; y <= bottom; ++y) {
    for (int32_t x = left; x <= right; ++x)
      picture.pixels.push_back(Pixel(x, y));
  }
  return picture;
}

// The square of a cell with a margin of two pixels, its edge lines included.
Picture ReadSquare(int32_t index) {
  const int32_t column = index / 10;
  const int32_t row = index % 10;
  return Read(PixelX(100.0 * column) - 2, PixelY(100.0 * row + 100.0) - 2,
              PixelX(100.0 * column + 100.0) + 2, PixelY(100.0 * row) + 2);
}

int32_t Count(const Picture& picture, uint32_t colour) {
  return static_cast<int32_t>(std::count(picture.pixels.begin(), picture.pixels.end(), colour));
}

// Pixels of the given colour not reachable from the picture's edge through other pixels:
// the holes that a stone of that colour would have.
int32_t Holes(const Picture& picture, uint32_t stone) {
  std::vector<bool> seen(picture.pixels.size(), false);
  std::vector<std::pair<int32_t, int32_t>> todo;
  for (int32_t y = 0; y < picture.height; ++y) {
    for (int32_t x = 0; x < picture.width; ++x) {
      if (x == 0 || y == 0 || x == picture.width - 1 || y == picture.height - 1) {
        todo.push_back({x, y});
      }
    }
  }
  while (!todo.empty()) {
    auto [x, y] = todo.back();
    todo.pop_back();
    if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) continue;
    const size_t i = static_cast<size_t>(y) * picture.width + x;
    if (seen[i] || picture.pixels[i] == stone) continue;
    seen[i] = true;
    todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
  }
  int32_t holes = 0;
  for (size_t i = 0; i < seen.size(); ++i) {
    if (!seen[i] && picture.pixels[i] != stone) ++holes;
  }
  return holes;
}

// The pixels of a picture that hold the colour, as a mask.
std::vector<bool> Mask(const Picture& picture, uint32_t colour) {
  std::vector<bool> mask;
  for (uint32_t pixel : picture.pixels)
    mask.push_back(pixel == colour);
  return mask;
}

int32_t BoardWindow() {
  return WindowOf(boardGrid);
}

// The start-up of the program once per test program, then a fresh board window per test.
class BoardTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    humanCell = 0;
    green_ = GfxColourToPixel(kLightGreen);
    blue_ = GfxColourToPixel(kLightBlue);
    black_ = GfxColourToPixel(kBlack);
    white_ = GfxColourToPixel(kWhite);
  }

  void Press(int32_t x, int32_t y, int32_t button = test_desktop::kButtonLeft, int32_t keys = 0) {
    test_desktop::Press(BoardWindow(), x, y, button, keys);
    DispatchAll();
  }

  uint32_t green_ = 0;
  uint32_t blue_ = 0;
  uint32_t black_ = 0;
  uint32_t white_ = 0;
};

TEST_F(BoardTest, SetUpFillsTheRingAndTheEmptySquares) {
  ASSERT_EQ(board.Size(), 100);
  EXPECT_EQ(CountCells(cellEmpty), 64);
  EXPECT_EQ(CountCells(cellBorder), 36);
  for (int32_t index = 0; index <= 99; ++index) {
    const int32_t column = index / 10;
    const int32_t row = index % 10;
    const bool ring = column == 0 || column == 9 || row == 0 || row == 9;
    EXPECT_EQ(board[index], ring ? cellBorder : cellEmpty) << index;
  }
  EXPECT_EQ(gameEnded, 0);
  EXPECT_NE(boardGrid, 0);
}

// Every walk along a line from a playable square meets the ring before it could leave the
// board or wrap from the top of one column to the bottom of the next.
TEST_F(BoardTest, EveryWalkStopsAtTheRing) {
  struct Walk {
    int32_t from, d, k, stop;
  };
  const Walk walks[] = {{18, 1, 1, 19}, {88, 4, 1, 99}, {11, 4, 2, 0}, {11, 1, 2, 10},
                        {81, 2, 1, 91}, {18, 3, 2, 9},  {81, 3, 1, 90}};
  for (const Walk& walk : walks) {
    int32_t index = walk.from;
    while (board[index] == cellEmpty)
      index += lineStep(walk.d, walk.k);
    EXPECT_EQ(index, walk.stop) << walk.from << " d" << walk.d << " k" << walk.k;
  }
  for (int32_t from = 11; from <= 88; ++from) {
    if (board[from] != cellEmpty) continue;
    for (int32_t d = 1; d <= 4; ++d) {
      for (int32_t k = 1; k <= 2; ++k) {
        int32_t index = from;
        while (board[index] == cellEmpty) {
          const int32_t next = index + lineStep(d, k);
          ASSERT_LE(std::abs(next / 10 - index / 10), 1) << from << " d" << d << " k" << k;
          ASSERT_LE(std::abs(next % 10 - index % 10), 1) << from << " d" << d << " k" << k;
          index = next;
        }
        EXPECT_EQ(board[index], cellBorder);
      }
    }
  }
}

TEST_F(BoardTest, EmptyBoardPicture) {
  // Green inside the squares, blue on the outline and on the lines at the multiples of 100.
  for (int32_t k = 1; k <= 9; ++k) {
    const int32_t lineX = PixelX(100.0 * k);
    const int32_t lineY = PixelY(100.0 * k);
    for (int32_t along : {5, 100, 228, 400, 450}) {
      EXPECT_EQ(Pixel(lineX, along), blue_) << "vertical line " << k << " at y " << along;
    }
    for (int32_t along : {5, 100, 275, 400, 545}) {
      EXPECT_EQ(Pixel(along, lineY), blue_) << "horizontal line " << k << " at x " << along;
    }
  }
  EXPECT_EQ(Pixel(0, 0), blue_);
  EXPECT_EQ(Pixel(550, 456), blue_);
  for (int32_t index : {11, 18, 45, 81, 88}) {
    EXPECT_EQ(CentrePixel(index), green_) << index;
  }
  EXPECT_EQ(Count(Read(0, 0, kGridWidth - 1, kGridHeight - 1), black_), 0);
}

// Drawing a stone and erasing it gives back the very pixels of the empty square, its edge
// lines included, in either colour: the stone stays inside the erased box, the box inside
// the lines.
TEST_F(BoardTest, EraseLeavesThePlainSquare) {
  for (int32_t index : {11, 18, 45, 81, 88, 54}) {
    for (int32_t (*stone)() : {DrawBlackStone, DrawWhiteStone}) {
      const Picture empty = ReadSquare(index);
      DrawAt(index, stone);
      EXPECT_NE(ReadSquare(index), empty) << index;
      DrawAt(index, EraseStone);
      EXPECT_EQ(ReadSquare(index), empty) << index;
    }
  }
}

TEST_F(BoardTest, StonesAreSolidCentredAndOfOneShape) {
  const int32_t index = 45;
  DrawAt(index, DrawBlackStone);
  const Picture blackStone = ReadSquare(index);
  DrawAt(index, EraseStone);
  DrawAt(index, DrawWhiteStone);
  const Picture whiteStone = ReadSquare(index);

  EXPECT_EQ(Holes(blackStone, black_), 0);
  EXPECT_EQ(Holes(whiteStone, white_), 0);
  EXPECT_EQ(Mask(blackStone, black_), Mask(whiteStone, white_));

  // About 49 by 46 pixels around the square's centre.
  int32_t left = kGridWidth, right = -1, top = kGridHeight, bottom = -1;
  for (int32_t y = blackStone.top; y < blackStone.top + blackStone.height; ++y) {
    for (int32_t x = blackStone.left; x < blackStone.left + blackStone.width; ++x) {
      if (blackStone.At(x, y) != black_) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  EXPECT_NEAR(right - left + 1, 49, 2);
  EXPECT_NEAR(bottom - top + 1, 46, 2);
  EXPECT_NEAR((left + right) / 2.0, PixelX(CentreX(index)), 1.0);
  EXPECT_NEAR((top + bottom) / 2.0, PixelY(CentreY(index)), 1.0);
  EXPECT_EQ(stoneX, CentreX(index));  // the stone routines leave the centre alone
  EXPECT_EQ(stoneY, CentreY(index));
}

TEST_F(BoardTest, EachColourCoversTheOther) {
  const int32_t index = 36;
  DrawAt(index, DrawBlackStone);
  const std::vector<bool> shape = Mask(ReadSquare(index), black_);
  DrawAt(index, DrawWhiteStone);
  EXPECT_EQ(Count(ReadSquare(index), black_), 0);
  EXPECT_EQ(Mask(ReadSquare(index), white_), shape);
  DrawAt(index, DrawBlackStone);
  EXPECT_EQ(Count(ReadSquare(index), white_), 0);
  EXPECT_EQ(Mask(ReadSquare(index), black_), shape);
}

// Pixel to square, through real mouse presses dispatched by the platform. The computer may
// answer inside the click; only the person's cell is checked.
TEST_F(BoardTest, PressPlacesABlackStoneOnTheSquareUnderIt) {
  using namespace test_desktop;
  struct Case {
    int32_t x, y, button, keys, index;
  };
  const Case cases[] = {
      {0, 456, kButtonLeft, 0, 11},
      {549, 1, kButtonLeft, 0, 88},
      {68, 400, kButtonLeft, 0, 11},
      {69, 399, kButtonLeft, 0, 22},
      {137, 57, kButtonLeft, 0, 28},
      {138, 58, kButtonLeft, 0, 37},
      {206, 114, kButtonLeft, 0, 37},
      {207, 115, kButtonLeft, 0, 46},
      {274, 228, kButtonLeft, 0, 45},
      {275, 229, kButtonLeft, 0, 54},
      {343, 285, kButtonLeft, 0, 54},
      {344, 286, kButtonLeft, 0, 63},
      {412, 342, kButtonLeft, 0, 63},
      {413, 343, kButtonLeft, 0, 72},
      {481, 171, kButtonLeft, 0, 76},
      {482, 172, kButtonLeft, 0, 85},
      {300, 200, kButtonRight, 0, 55},
      {300, 200, kButtonMiddle, backend::kKeyShift, 55},
      {300, 200, kButtonExtra1, backend::kKeyControl, 55},
      {300, 200, kButtonExtra2, backend::kKeyAlt, 55},
      {300, 200, kButtonLeft, backend::kKeyShift | backend::kKeyControl | backend::kKeyAlt, 55},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "pixel " << c.x << "," << c.y << " button " << c.button << " keys " << c.keys);
    SetUp();  // a fresh board for every press
    Press(c.x, c.y, c.button, c.keys);
    EXPECT_EQ(board[c.index], cellBlack);
    EXPECT_EQ(humanCell, c.index);
    EXPECT_EQ(clickColumn, c.index / 10);
    EXPECT_EQ(clickRow, c.index % 10);
    EXPECT_EQ(CentrePixel(c.index), black_);
  }
}

TEST_F(BoardTest, PressOnTheRingPlacesNothing) {
  const std::pair<int32_t, int32_t> presses[] = {
      {550, 200}, {550, 456}, {300, 0}, {0, 0}, {550, 0}};
  for (auto [x, y] : presses) {
    SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
    const std::vector<int16_t> before = board.Cells();
    const Picture picture = Read(0, 0, kGridWidth - 1, kGridHeight - 1);
    Press(x, y);
    EXPECT_EQ(board.Cells(), before);
    EXPECT_EQ(humanCell, 0);
    EXPECT_EQ(Read(0, 0, kGridWidth - 1, kGridHeight - 1), picture);
  }
}

// A press on a stone of either colour changes nothing: no drawing, no board change, no answer.
TEST_F(BoardTest, PressOnAStoneDoesNothing) {
  Press(PixelX(450), PixelY(550));
  ASSERT_EQ(board[45], cellBlack);
  board[63] = cellWhite;  // a white stone where the computer may not have put one
  DrawAt(63, DrawWhiteStone);
  for (int32_t index : {45, 63}) {
    SCOPED_TRACE(index);
    const std::vector<int16_t> before = board.Cells();
    const Picture picture = Read(0, 0, kGridWidth - 1, kGridHeight - 1);
    Press(PixelX(CentreX(index) - 20), PixelY(CentreY(index) + 30));
    EXPECT_EQ(board.Cells(), before);
    EXPECT_EQ(humanCell, 45);
    EXPECT_EQ(Read(0, 0, kGridWidth - 1, kGridHeight - 1), picture);
  }
}

TEST_F(BoardTest, PressAfterTheEndDoesNothing) {
  gameEnded = 1;
  const std::vector<int16_t> before = board.Cells();
  Press(PixelX(450), PixelY(550));
  EXPECT_EQ(board.Cells(), before);
  EXPECT_EQ(gameEnded, 1);
  EXPECT_EQ(Pixel(PixelX(450), PixelY(550)), green_);
}

// Positions a platform could deliver from window area beside or below the grid never reach
// the board.
TEST_F(BoardTest, PositionsOffTheGridAreIgnored) {
  const std::pair<int32_t, int32_t> positions[] = {{-1, 200},
                                                   {300, -1},
                                                   {551, 200},
                                                   {300, 457},
                                                   {700, 300},
                                                   {300, 900},
                                                   {100000, 100000},
                                                   {-100000, -100000},
                                                   {INT32_MAX, INT32_MAX},
                                                   {INT32_MIN, INT32_MIN}};
  for (auto [x, y] : positions) {
    SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
    const std::vector<int16_t> before = board.Cells();
    Slot wingrid(boardGrid), message(msgMouseDown), v0(x), v1(y), v2(1), v3(0), r0(0), r1(0);
    EXPECT_EQ(BoardFunction(wingrid, message, v0, v1, v2, v3, r0, r1), 0);
    EXPECT_EQ(board.Cells(), before);
    EXPECT_EQ(humanCell, 0);
  }
}

// Every message, an ignored one included, makes the arrow the current cursor.
TEST_F(BoardTest, EveryMessageSelectsTheArrow) {
  for (int32_t message : {msgWindowMouseMove, msgWindowRedraw, msgWindowMouseDown}) {
    int32_t previous = 0;
    ASSERT_EQ(SelectCurrentCursor(cursorNumber[2], previous), 0);  // "n"
    Slot wingrid(boardGrid), m(message), v0(550), v1(0), v2(1), v3(0), r0(0), r1(0);
    BoardFunction(wingrid, m, v0, v1, v2, v3, r0, r1);
    SelectCurrentCursor(0, previous);
    EXPECT_EQ(previous, 0) << message;
  }
}

// A repaint copies the image buffer back, stones included, over whatever the window showed.
TEST_F(BoardTest, RepaintRestoresTheBoardFromTheImageBuffer) {
  Press(PixelX(450), PixelY(550));
  ASSERT_EQ(board[45], cellBlack);
  const Picture drawn = Read(0, 0, kGridWidth - 1, kGridHeight - 1);

  // A grid of its own over the board, without an image buffer, paints the window only.
  int32_t cover = 0;
  ASSERT_EQ(MakeGrid(cover, kGridTypeCoordinate, 0, 0, kGridWidth, kGridHeight, BoardWindow(), 0,
                     nullptr),
            0);
  ASSERT_EQ(GfxFillPixels(cover, kWhite, 0, 0, kGridWidth, kGridHeight), 0);
  ASSERT_EQ(Pixel(PixelX(450), PixelY(550)), white_);

  test_desktop::Uncover(BoardWindow());
  DispatchAll();
  EXPECT_EQ(Read(0, 0, kGridWidth - 1, kGridHeight - 1), drawn);
}

TEST_F(BoardTest, CloseBoxEndsTheProgramWithStatusZero) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        test_desktop::CloseBox(BoardWindow());
        DispatchAll();
        std::exit(3);  // not reached when the close box ends the program
      },
      testing::ExitedWithCode(0), "");
}

TEST_F(BoardTest, DestroyedByOthersTheBoardEndsTheProgramAsItsCloseBox) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        test_desktop::DestroyByOthers(BoardWindow());
        DispatchAll();
        std::exit(3);
      },
      testing::ExitedWithCode(0), "^$");
}

TEST_F(BoardTest, CloseBoxAfterTheEndStillEndsTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        Press(PixelX(450), PixelY(550));
        gameEnded = 1;
        test_desktop::CloseBox(BoardWindow());
        DispatchAll();
        std::exit(3);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
