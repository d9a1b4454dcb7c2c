// The rules on a real board window: the five checks with their blinking and reports, the
// computer player's scores and answers, and the no-five check.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "game/computer_player.h"
#include "game/routines.h"
#include "game/state.h"
#include "platform/gfx/gfx.h"
#include "platform/gfx/gfx_toolkit.h"
#include "platform/rt/runtime.h"
#include "tests/support/board_points.h"
#include "tests/support/desktop_input.h"
#include "tests/support/game_fixture.h"
#include "tests/support/game_over_recorder.h"
#include "tests/support/platform_fixture.h"
#include "tests/support/platform_lookups.h"

namespace {

// A position: the stones on an otherwise empty board.
struct Position {
  Cells black;
  Cells white;
};

// The full board without a five: black where column + 2 x row leaves 0 or 1 by 4.
Position FullBoard() {
  Position position;
  for (int32_t column = 1; column <= 8; ++column) {
    for (int32_t row = 1; row <= 8; ++row) {
      const int32_t index = 10 * column + row;
      ((column + 2 * row) % 4 <= 1 ? position.black : position.white).push_back(index);
    }
  }
  return position;
}

// The full board with some squares changed: to black, to white or to empty.
Position FullBoardWith(const Cells& black, const Cells& white, const Cells& empty) {
  Position position = FullBoard();
  auto drop = [&](Cells& cells) {
    std::erase_if(cells, [&](int32_t c) {
      auto in = [c](const Cells& list) {
        return std::find(list.begin(), list.end(), c) != list.end();
      };
      return in(black) || in(white) || in(empty);
    });
  };
  drop(position.black);
  drop(position.white);
  position.black.insert(position.black.end(), black.begin(), black.end());
  position.white.insert(position.white.end(), white.begin(), white.end());
  return position;
}

// One board window for the whole program; every test puts its position into the model.
class RulesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    StartGameWithWindows();
    SetUpBoard();
    DispatchAll();
  }

  // Puts the position into the board model (and nothing on the screen).
  void SetUp() override {
    for (int32_t index = 0; index <= 99; ++index) {
      const int32_t column = index / 10;
      const int32_t row = index % 10;
      const bool ring = column == 0 || column == 9 || row == 0 || row == 9;
      board[index] = ring ? cellBorder : cellEmpty;
    }
    gameEnded = 0;
    PaintGridBackground(boardGrid, kLightGreen);
  }

  static void Place(const Position& position) {
    for (int32_t c : position.black)
      board[c] = cellBlack;
    for (int32_t c : position.white)
      board[c] = cellWhite;
  }
};

// ---- The five checks ----

struct FiveCase {
  const char* name;
  int16_t colour;  // of the stone just placed
  int32_t placed;
  Cells own;        // the other stones of its colour
  Cells other;      // stones of the other colour
  Cells run;        // the stones that blink: every run of five or more through `placed`
  int32_t reports;  // how many runs of five or more
};

const FiveCase kFiveCases[] = {
    {"exactly five up", cellBlack, 15, {11, 12, 13, 14}, {}, {11, 12, 13, 14, 15}, 1},
    {"placed inside the run", cellBlack, 14, {12, 13, 15, 16}, {}, {12, 13, 14, 15, 16}, 1},
    {"six across", cellBlack, 31, {11, 21, 41, 51, 61}, {}, {11, 21, 31, 41, 51, 61}, 1},
    {"seven on the step-9 diagonal",
     cellBlack,
     45,
     {18, 27, 36, 54, 63, 72},
     {81},
     {18, 27, 36, 45, 54, 63, 72},
     1},
    {"eight on the step-11 diagonal",
     cellBlack,
     44,
     {11, 22, 33, 55, 66, 77, 88},
     {},
     {11, 22, 33, 44, 55, 66, 77, 88},
     1},
    {"four then a gap", cellBlack, 14, {11, 12, 13, 16, 17}, {}, {}, 0},
    {"four then the other colour", cellBlack, 14, {11, 12, 13, 16}, {15}, {}, 0},
    {"no run over the top of a column", cellBlack, 18, {15, 16, 17, 21, 22}, {}, {}, 0},
    {"no run over the edge of a diagonal", cellBlack, 15, {26, 37, 48, 61, 72}, {}, {}, 0},
    {"only lines through the stone", cellBlack, 11, {81, 82, 83, 84, 85}, {}, {}, 0},
    {"two directions at once",
     cellBlack,
     44,
     {14, 24, 34, 54, 41, 42, 43, 45},
     {},
     {14, 24, 34, 44, 54, 41, 42, 43, 45},
     2},
    {"white five", cellWhite, 47, {43, 44, 45, 46}, {42, 48}, {43, 44, 45, 46, 47}, 1},
    {"white four", cellWhite, 47, {44, 45, 46}, {43, 48}, {}, 0},
};

// Each run blinks and stays drawn, so a stone of its colour that the screen showed in the other
// colour comes back in its own; a stone outside every run is never touched.
TEST_F(RulesTest, FiveChecksBlinkEveryRunAndReportEach) {
  for (const FiveCase& test : kFiveCases) {
    SCOPED_TRACE(test.name);
    SetUp();
    const bool black = test.colour == cellBlack;
    Cells own = test.own;
    own.push_back(test.placed);
    Place(black ? Position{own, test.other} : Position{test.other, own});
    for (int32_t c : own)
      DrawAt(c, black ? DrawWhiteStone : DrawBlackStone);
    (black ? humanCell : computerCell) = test.placed;

    GameOverRecorder recorder(false);
    if (black) {
      CheckBlackFive();
    } else {
      CheckWhiteFive();
    }

    std::vector<RecordedMessage> expected;
    for (int32_t i = 0; i < test.reports; ++i) {
      if (black) expected.push_back(kBlackWinsText);
      expected.push_back(kShow);
    }
    EXPECT_EQ(recorder.Messages(), expected);
    EXPECT_EQ(gameEnded, test.reports > 0 ? 1 : 0);
    const uint32_t ownPixel = GfxColourToPixel(black ? kBlack : kWhite);
    const uint32_t otherPixel = GfxColourToPixel(black ? kWhite : kBlack);
    for (int32_t c : own) {
      const bool inRun = std::find(test.run.begin(), test.run.end(), c) != test.run.end();
      EXPECT_EQ(CentrePixel(c), inRun ? ownPixel : otherPixel) << "stone " << c;
      EXPECT_EQ(board[c], test.colour) << "stone " << c;
    }
  }
}

// ---- The computer player ----

struct ScoreCase {
  const char* name;
  Position position;
  std::vector<std::pair<int32_t, int32_t>> scores;  // square, score
  int32_t answer;                                   // the square the search takes
};

const ScoreCase kScoreCases[] = {
    {"empty board",
     {},
     {{11, 3}, {14, 3}, {33, 4}, {44, 104}, {45, 104}, {54, 104}, {55, 104}},
     44},
    {"black on 44", {{44}, {}}, {{45, 109}, {54, 109}, {55, 109}}, 45},
    {"then 43", {{44, 43}, {45}}, {{54, 119}}, 54},
    {"then 42", {{44, 43, 42}, {45, 54}}, {{36, 503}, {41, 2}}, 36},
    {"open three against closed", {{42, 43}, {}}, {{44, 504}, {41, 102}}, 44},
    {"white five against the block",
     {{12, 13, 14, 15, 87}, {22, 33, 44, 55}},
     {{11, 1000000}, {66, 1000000}, {16, 500002}},
     11},
    // Column 1: white 12, 13, 14 and black 16. From 15 the white room is 11 to 15 (5): a closed
    // four; with black on 11 as well the room is 4 and the column counts nothing.
    {"room of five", {{16}, {12, 13, 14}}, {{15, 10002}}, 0},
    {"room of four", {{11, 16}, {12, 13, 14}}, {{15, 2}}, 0},
    // Two white runs of two joined into five in column 1, then the row and one diagonal add.
    {"white five joined from two runs", {{}, {12, 13, 15, 16}}, {{14, 1000002}}, 14},
    {"black five joined from two runs", {{12, 13, 15, 16}, {}}, {{14, 500002}}, 14},
    {"black six counts as five", {{12, 13, 15, 16, 17}, {}}, {{14, 500002}}, 14},
    // A white five across through the centre: the column's point is discarded, both
    // diagonals and the centre bonus come on top.
    {"centre bonus on top of a five", {{}, {14, 24, 34, 54}}, {{44, 1000102}}, 44},
};

TEST_F(RulesTest, ScoresAndAnswersOfTheSearch) {
  for (const ScoreCase& test : kScoreCases) {
    SCOPED_TRACE(test.name);
    SetUp();
    Place(test.position);
    for (auto [square, score] : test.scores) {
      EXPECT_EQ(ScoreOfCell(square), score) << "square " << square;
    }
    if (test.answer == 0) continue;
    computerCell = 0;
    const Int32 best = SearchComputerCell();
    EXPECT_EQ(computerCell, test.answer);
    EXPECT_EQ(best, ScoreOfCell(test.answer));
    EXPECT_EQ(board[computerCell], cellEmpty);
  }
}

// The computer's stone blinks, then goes into the board, then the white check finds the five.
TEST_F(RulesTest, ComputerMovePlacesItsStoneAndWinsWithIt) {
  Place({{12, 13, 14, 15, 87}, {22, 33, 44, 55}});
  GameOverRecorder recorder(false);
  ComputerMove();
  EXPECT_EQ(computerCell, 11);
  EXPECT_EQ(board[11], cellWhite);
  EXPECT_EQ(gameEnded, 1);
  EXPECT_EQ(recorder.Messages(), std::vector<RecordedMessage>{kShow});
  for (int32_t c : {11, 22, 33, 44, 55})
    EXPECT_EQ(CentrePixel(c), GfxColourToPixel(kWhite)) << c;
}

// When no empty square scores, nothing is placed: neither on the previous computerCell, which
// here holds a black stone, nor anywhere else.
TEST_F(RulesTest, ComputerMovePlacesNothingWhenNoSquareScores) {
  Place(FullBoardWith({51}, {21, 31}, {11, 41}));
  const std::vector<int16_t> before = board.Cells();
  ASSERT_EQ(board[12], cellBlack);
  computerCell = 12;
  GameOverRecorder recorder(false);
  EXPECT_EQ(SearchComputerCell(), 0);
  ComputerMove();
  EXPECT_EQ(board.Cells(), before);
  EXPECT_EQ(computerCell, 12);
  EXPECT_EQ(gameEnded, 0);
  EXPECT_TRUE(recorder.Messages().empty());
}

TEST_F(RulesTest, PlacingOnACellOutsideTheBoardOverflows) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  computerCell = INT32_MAX;
  EXPECT_EXIT(PlaceComputerStone(), ::testing::ExitedWithCode(kRuntimeErrorStatus), "Overflow");
}

// ---- The no-five check ----

struct NoFiveCase {
  const char* name;
  Position position;
  bool ends;
  int32_t whiteBlocked;
  int32_t blackBlocked;
};

const NoFiveCase kNoFiveCases[] = {
    {"first stone", {{44}, {}}, false, 0, 0},
    {"first answer", {{44}, {45}}, false, 0, 0},
    {"full board", FullBoard(), true, 1, 1},
    {"white room of five across", FullBoardWith({}, {11, 21, 31, 41}, {51}), false, 0, 1},
    {"that square filled black", FullBoardWith({51}, {11, 21, 31, 41}, {}), true, 1, 1},
    {"white room of four", FullBoardWith({51}, {21, 31}, {11, 41}), true, 1, 1},
    {"that room opened to five", FullBoardWith({}, {21, 31}, {11, 41, 51}), false, 0, 1},
};

TEST_F(RulesTest, NoFiveCheckEndsOnlyWhenNeitherColourHasRoom) {
  const std::vector<std::string> textBefore = noFiveText.Cells();
  for (const NoFiveCase& test : kNoFiveCases) {
    SCOPED_TRACE(test.name);
    SetUp();
    Place(test.position);
    GameOverRecorder recorder(false);
    CheckFivePossible();
    EXPECT_EQ(whiteBlocked, test.whiteBlocked);
    EXPECT_EQ(blackBlocked, test.blackBlocked);
    EXPECT_EQ(gameEnded, test.ends ? 1 : 0);
    const std::vector<RecordedMessage> ending{kNoText, kDrawLines, kShow};
    EXPECT_EQ(recorder.Messages(), test.ends ? ending : std::vector<RecordedMessage>{});
  }
  EXPECT_EQ(noFiveText.Cells(), textBefore);
}

// A click that leaves neither colour room ends the game at once: the computer does not answer,
// though two squares are still empty.
TEST_F(RulesTest, TheCheckAfterThePersonsMoveEndsBeforeTheAnswer) {
  const Position position = FullBoardWith({}, {21, 31}, {11, 41, 51});
  Place(position);
  for (int32_t c : position.black)
    DrawAt(c, DrawBlackStone);
  for (int32_t c : position.white)
    DrawAt(c, DrawWhiteStone);
  GameOverRecorder recorder(false);
  test_desktop::Press(WindowOf(boardGrid), PixelX(CentreX(51)), PixelY(CentreY(51)),
                      test_desktop::kButtonLeft);
  DispatchAll();
  EXPECT_EQ(board[51], cellBlack);
  EXPECT_EQ(board[11], cellEmpty);
  EXPECT_EQ(board[41], cellEmpty);
  EXPECT_EQ(gameEnded, 1);
  EXPECT_EQ(recorder.Messages(), (std::vector<RecordedMessage>{kNoText, kDrawLines, kShow}));
}

}  // namespace
