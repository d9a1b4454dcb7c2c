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
#include "tests/support/rules_cases.h"

namespace {

// One board window for the whole program; every test puts its position into the model.
class RulesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    StartGameWithBoard();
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

  static void Place(const Stones& position) {
    for (int32_t c : position.black)
      board[c] = cellBlack;
    for (int32_t c : position.white)
      board[c] = cellWhite;
  }
};

// ---- The five checks ----

// Each run blinks and stays drawn, so a stone of its colour that the screen showed in the other
// colour comes back in its own; a stone outside every run is never touched.
TEST_F(RulesTest, FiveChecksBlinkEveryRunAndReportEach) {
  for (const FiveCase& test : FiveCases()) {
    SCOPED_TRACE(test.name);
    SetUp();
    const bool black = test.black;
    const int16_t colour = black ? cellBlack : cellWhite;
    Cells own = test.own;
    own.push_back(test.placed);
    Place(black ? Stones{own, test.other} : Stones{test.other, own});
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
      EXPECT_EQ(board[c], colour) << "stone " << c;
    }
  }
}

// ---- The computer player ----

TEST_F(RulesTest, ScoresAndAnswersOfTheSearch) {
  for (const ScoreCase& test : ScoreCases()) {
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

TEST_F(RulesTest, NoFiveCheckEndsOnlyWhenNeitherColourHasRoom) {
  const std::vector<std::string> textBefore = noFiveText.Cells();
  for (const NoFiveCase& test : NoFiveCases()) {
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
  const Stones position = FullBoardWith({}, {21, 31}, {11, 41, 51});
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
