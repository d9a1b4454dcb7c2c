// Whole games played through real desktop clicks on the board window: one that black wins, one
// that white wins and one that ends undecided. What reaches the game-over grid is recorded and
// passed on, so the game-over window shows the result as in a real run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "game/routines.h"
#include "game/state.h"
#include "platform/gfx/gfx.h"
#include "platform/gfx/gfx_toolkit.h"
#include "tests/support/board_points.h"
#include "tests/support/desktop_input.h"
#include "tests/support/game_fixture.h"
#include "tests/support/game_over_recorder.h"
#include "tests/support/platform_fixture.h"
#include "tests/support/platform_lookups.h"

namespace {

// The games run one after the other in one program, each on a fresh board window, in the order
// of this file: white's win needs the label's first text, which the other ends replace.
class WholeGamesTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    GuiSendMessage(gameOverGrid, msgHideWindow, 0, 0, 0, 0, 0, 0);
    DispatchAll();
  }

  // A left click in the middle of the square.
  static void Click(int32_t cell) {
    test_desktop::Press(WindowOf(boardGrid), PixelX(CentreX(cell)), PixelY(CentreY(cell)),
                        test_desktop::kButtonLeft);
    DispatchAll();
  }

  // Plays the clicks; every one but the last must be answered by the computer.
  static void Play(const Cells& clicks) {
    for (size_t i = 0; i < clicks.size(); ++i) {
      ASSERT_EQ(board[clicks[i]], cellEmpty) << "click " << clicks[i];
      Click(clicks[i]);
      ASSERT_EQ(board[clicks[i]], cellBlack) << "click " << clicks[i];
      if (i + 1 < clicks.size()) {
        ASSERT_EQ(gameEnded, 0) << "click " << clicks[i];
        ASSERT_EQ(CountCells(cellWhite), CountCells(cellBlack)) << "click " << clicks[i];
      }
    }
  }

  // After the end, clicks on an empty square, on a stone and on the border do nothing.
  static void ExpectClicksIgnored(const GameOverRecorder& recorder) {
    const std::vector<int16_t> before = board.Cells();
    const size_t sent = recorder.Messages().size();
    const auto empty = std::find(before.begin() + 11, before.end(), cellEmpty);
    if (empty != before.end()) Click(static_cast<int32_t>(empty - before.begin()));
    Click(humanCell);
    test_desktop::Press(WindowOf(boardGrid), 550, 0, test_desktop::kButtonLeft);
    DispatchAll();
    EXPECT_EQ(board.Cells(), before);
    EXPECT_EQ(recorder.Messages().size(), sent);
    EXPECT_EQ(gameEnded, 1);
  }

  // The label's one-line text, asked of the game-over grid's kid 1.
  static std::string LabelText(int32_t grid) {
    Slot g = grid, message = msgGetTextString, v0, v1, v2, v3, r0 = 1, r1;
    GameOver(g, message, v0, v1, v2, v3, r0, r1);
    return r1.text;
  }
};

TEST_F(WholeGamesTest, WhiteWinsInColumnFour) {
  GameOverRecorder recorder(true);
  Play({87, 24, 28, 35, 26});
  EXPECT_EQ(gameEnded, 1);
  EXPECT_EQ(computerCell, 47);
  for (int32_t c : {43, 44, 45, 46, 47})
    EXPECT_EQ(board[c], cellWhite) << c;
  EXPECT_EQ(CountCells(cellWhite), CountCells(cellBlack));
  EXPECT_EQ(recorder.Messages(), std::vector<RecordedMessage>{kShow});
  DispatchAll();
  EXPECT_TRUE(GfxWindowVisible(WindowOf(recorder.RealGrid())));
  EXPECT_EQ(LabelText(recorder.RealGrid()), "White wins with Five-in-a-row.");
  ExpectClicksIgnored(recorder);
}

TEST_F(WholeGamesTest, BlackWinsOnADiagonal) {
  GameOverRecorder recorder(true);
  Play({44, 22, 54, 35, 56, 53, 26, 62});
  EXPECT_EQ(gameEnded, 1);
  for (int32_t c : {26, 35, 44, 53, 62})
    EXPECT_EQ(board[c], cellBlack) << c;
  EXPECT_EQ(CountCells(cellWhite), CountCells(cellBlack) - 1);
  EXPECT_EQ(recorder.Messages(), (std::vector<RecordedMessage>{kBlackWinsText, kShow}));
  DispatchAll();
  EXPECT_TRUE(GfxWindowVisible(WindowOf(recorder.RealGrid())));
  EXPECT_EQ(LabelText(recorder.RealGrid()), "Black wins with Five-in-a-row.");
  ExpectClicksIgnored(recorder);
}

// The person's 20th stone leaves neither colour room for five; the computer does not answer.
TEST_F(WholeGamesTest, UndecidedAfterThePersonsMove) {
  GameOverRecorder recorder(true);
  Play({44, 54, 56, 35, 64, 25, 75, 63, 36, 57, 33, 83, 58, 16, 72, 13, 21, 41, 22, 85});
  EXPECT_EQ(gameEnded, 1);
  EXPECT_EQ(whiteBlocked, 1);
  EXPECT_EQ(blackBlocked, 1);
  EXPECT_EQ(CountCells(cellWhite), CountCells(cellBlack) - 1);
  EXPECT_GT(CountCells(cellEmpty), 0);
  EXPECT_EQ(recorder.Messages(), (std::vector<RecordedMessage>{kNoText, kDrawLines, kShow}));
  DispatchAll();
  EXPECT_TRUE(GfxWindowVisible(WindowOf(recorder.RealGrid())));
  EXPECT_EQ(LabelText(recorder.RealGrid()), "");
  ExpectClicksIgnored(recorder);
}

}  // namespace
