// The game's start-up headless: the module prologue, the name registration, the program data
// and the board set-up's own registration, then the whole start through WinMain.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string_view>
#include <vector>

#include "game/routines.h"
#include "game/state.h"
#include "platform/gfx/gfx.h"
#include "platform/gfx/gfx_toolkit.h"
#include "platform/rt/runtime.h"
#include "platform/std/stdlib.h"
#include "tests/support/desktop_input.h"
#include "tests/support/game_fixture.h"
#include "tests/support/gfx_probe.h"
#include "tests/support/platform_fixture.h"
#include "tests/support/watchdog.h"

namespace {

struct MessageVariable {
  std::string_view name;
  int32_t* variable;
};

// Every message-number variable with its name, in registration order.
std::vector<MessageVariable> MessageVariables() {
  return {
#define TAVORIN_LIST_MESSAGE(name) {#name, &msg##name},
#define TAVORIN_SKIP_MESSAGE(name)
      TAVORIN_MESSAGE_NAMES(TAVORIN_LIST_MESSAGE, TAVORIN_SKIP_MESSAGE)
#undef TAVORIN_LIST_MESSAGE
#undef TAVORIN_SKIP_MESSAGE
  };
}

int32_t PlatformNumber(std::string_view name) {
  int32_t number = 0;
  GfxMessageNameToNumber(name, number);
  return number;
}

class StartupTest : public ::testing::Test {
 protected:
  // The platform once; the game's own start-up afresh for every test.
  void SetUp() override { StartGame(); }
};

TEST_F(StartupTest, PrologueZeroesAllModuleState) {
  board[5] = cellBlack;
  gameEnded = 1;
  humanCell = 45;
  delayCounter = 7;
  boardGrid = 3;
  gameOverGrid = 4;
  cursorNumber[20] = 9;
  iconNumber[8] = 9;
  displayWidth = 1280;
  designX = 5;
  upperMessage = 300;
  gridType = 2;
  sub.assign(10, 1);

  ModulePrologue();

  EXPECT_FALSE(board.Exists());
  EXPECT_FALSE(lineStep.Exists());
  EXPECT_FALSE(noFiveText.Exists());
  for (Int32 value : {gameEnded, humanCell, computerCell, blackBlocked, whiteBlocked, stoneX,
                      stoneY, clickX, clickY, clickColumn, clickRow, blinkCounter, delayCounter,
                      designX, designY, designWidth, designHeight, upperMessage}) {
    EXPECT_EQ(value, 0);
  }
  for (int32_t value : {boardGrid, gameOverGrid, gridType, displayWidth, displayHeight, borderWidth,
                        titleHeight, msgLastMessage}) {
    EXPECT_EQ(value, 0);
  }
  for (const MessageVariable& m : MessageVariables())
    EXPECT_EQ(*m.variable, 0) << m.name;
  EXPECT_TRUE(std::all_of(std::begin(cursorNumber), std::end(cursorNumber),
                          [](int32_t n) { return n == 0; }));
  EXPECT_TRUE(
      std::all_of(std::begin(iconNumber), std::end(iconNumber), [](int32_t n) { return n == 0; }));
  EXPECT_TRUE(sub.empty());
}

// Each variable holds the number the platform itself uses for the name; the names are the
// platform's own, so no registration adds one and "LastMessage" is the highest of them.
TEST_F(StartupTest, MessageVariablesHoldThePlatformsNumbers) {
  const std::vector<MessageVariable> variables = MessageVariables();
  ASSERT_EQ(variables.size(), 311u);
  std::set<int32_t> numbers;
  for (const MessageVariable& m : variables) {
    EXPECT_NE(*m.variable, 0) << m.name;
    EXPECT_EQ(*m.variable, PlatformNumber(m.name)) << m.name;
    numbers.insert(*m.variable);
  }
  EXPECT_EQ(numbers.size(), 311u);  // 311 names, 311 numbers
  EXPECT_EQ(msgLastMessage, PlatformNumber("LastMessage"));
  EXPECT_GE(msgLastMessage, *numbers.rbegin());
  EXPECT_EQ(msgMouseDown, PlatformNumber("MouseDown"));
  EXPECT_NE(msgMouseDown, msgWindowMouseDown);
}

// Registering everything a second time hands back the same numbers and registers nothing.
TEST_F(StartupTest, RepeatedRegistrationGivesTheSameNumbers) {
  const std::vector<MessageVariable> variables = MessageVariables();
  std::vector<int32_t> messages;
  for (const MessageVariable& m : variables)
    messages.push_back(*m.variable);
  const std::vector<int32_t> cursors(std::begin(cursorNumber), std::end(cursorNumber));
  const std::vector<int32_t> icons(std::begin(iconNumber), std::end(iconNumber));
  const int32_t last = msgLastMessage;

  RegisterGuiNames();

  for (size_t i = 0; i < variables.size(); ++i) {
    EXPECT_EQ(*variables[i].variable, messages[i]) << variables[i].name;
  }
  EXPECT_EQ(std::vector<int32_t>(std::begin(cursorNumber), std::end(cursorNumber)), cursors);
  EXPECT_EQ(std::vector<int32_t>(std::begin(iconNumber), std::end(iconNumber)), icons);
  EXPECT_EQ(msgLastMessage, last);
  EXPECT_EQ(ProgramName(), "TavorinFinal1");
}

TEST_F(StartupTest, RepeatedCursorAndIconNamesShareANumber) {
  // "default", "arrow" and the copy in the 21st variable; "ns" twice; "ew" twice.
  EXPECT_EQ(cursorNumber[0], cursorNumber[1]);
  EXPECT_EQ(cursorNumber[20], cursorNumber[0]);
  EXPECT_EQ(cursorNumber[6], cursorNumber[7]);
  EXPECT_EQ(cursorNumber[8], cursorNumber[9]);
  EXPECT_NE(cursorNumber[6], cursorNumber[8]);
  EXPECT_NE(cursorNumber[18], cursorNumber[19]);  // "hand" and "help", registered here
  std::set<int32_t> distinct(std::begin(cursorNumber), std::end(cursorNumber));
  EXPECT_EQ(distinct.size(), 17u);  // 18 names, "default" and "arrow" one cursor
  // "hand", "asterisk" and "application" twice each.
  EXPECT_EQ(iconNumber[0], iconNumber[5]);
  EXPECT_EQ(iconNumber[1], iconNumber[6]);
  EXPECT_EQ(iconNumber[4], iconNumber[7]);
  EXPECT_EQ(std::set<int32_t>(std::begin(iconNumber), std::end(iconNumber)).size(), 6u);
}

TEST_F(StartupTest, ProgramData) {
  ASSERT_EQ(board.Dimensions(), 1);
  EXPECT_EQ(board.UpperBound(0), 99);
  EXPECT_TRUE(std::all_of(board.Cells().begin(), board.Cells().end(),
                          [](int16_t cell) { return cell == 0; }));

  ASSERT_EQ(lineStep.Dimensions(), 2);
  EXPECT_EQ(lineStep.UpperBound(0), 4);
  EXPECT_EQ(lineStep.UpperBound(1), 2);
  const int16_t steps[5][3] = {{0, 0, 0}, {0, 1, -1}, {0, 10, -10}, {0, 9, -9}, {0, 11, -11}};
  for (int32_t d = 0; d <= 4; ++d) {
    for (int32_t k = 0; k <= 2; ++k)
      EXPECT_EQ(lineStep(d, k), steps[d][k]) << d << "," << k;
  }

  ASSERT_EQ(noFiveText.UpperBound(0), 1);
  EXPECT_EQ(noFiveText[0], "No Five-in-a-row possible.");
  EXPECT_EQ(noFiveText[1], "Game is a draw.");
}

// The board set-up registers "WindowMouseDown" into the "MouseDown" variable; it is the number
// that a press on the board grid arrives with. After start-up the board window is the one
// visible window and the game-over window is hidden.
TEST_F(StartupTest, BoardSetUpAfterTheRegistration) {
  CreateWindows();
  ASSERT_NE(gameOverGrid, 0);
  SetUpBoard();
  EXPECT_EQ(msgMouseDown, PlatformNumber("WindowMouseDown"));
  EXPECT_EQ(msgMouseDown, msgWindowMouseDown);

  GridGeometry boardGeometry;
  ASSERT_EQ(GfxGridGeometry(boardGrid, boardGeometry), 0);
  EXPECT_EQ(boardGeometry.x, 0);
  EXPECT_EQ(boardGeometry.y, 0);
  EXPECT_EQ(boardGeometry.width, 551);
  EXPECT_EQ(boardGeometry.height, 457);
  EXPECT_TRUE(GfxWindowVisible(boardGeometry.window));
  EXPECT_EQ(GfxWindowFunction(boardGeometry.window), &BoardFunction);
  EXPECT_EQ(GfxGridFunction(boardGrid), &BoardFunction);

  GridGeometry gameOverGeometry;
  ASSERT_EQ(GfxGridGeometry(gameOverGrid, gameOverGeometry), 0);
  EXPECT_NE(gameOverGeometry.window, boardGeometry.window);
  EXPECT_FALSE(GfxWindowVisible(gameOverGeometry.window));

  double x = 0.0, y = 0.0;
  ASSERT_EQ(GridPointToScaledPoint(boardGrid, 0, 0, x, y), 0);
  EXPECT_DOUBLE_EQ(x, 100.0);
  EXPECT_DOUBLE_EQ(y, 900.0);
  ASSERT_EQ(GridPointToScaledPoint(boardGrid, 550, 456, x, y), 0);
  EXPECT_DOUBLE_EQ(x, 900.0);
  EXPECT_DOUBLE_EQ(y, 100.0);
}

// What the start-up left behind, written at the exit of the child process below.
void ReportStartUp() {
  std::fprintf(stderr, "board %s, clicks %s, game-over window %s, %d squares empty\n",
               boardGrid != 0 ? "set up" : "missing",
               msgMouseDown == msgWindowMouseDown ? "recognised" : "missed",
               gameOverGrid != 0 ? "made" : "missing",
               board.Exists() ? static_cast<int>(CountCells(cellEmpty)) : -1);
}

// The whole start through WinMain, with a command line and a show command that change
// nothing: Entry runs to the message loop, and the desktop's request to end the session,
// queued beforehand, ends the process there with status 0.
TEST(StartupProcessTest, WinMainRunsTheGameIntoTheMessageLoop) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        StartWatchdog(20);  // a start that never reaches the loop fails instead of hanging
        StartPlatformOnce();
        std::atexit(ReportStartUp);
        test_desktop::EndSession();
        static int marker;
        WinMain(&marker, nullptr, "--size 19 -x", 3);
        std::_Exit(3);  // WinMain never returns
      },
      testing::ExitedWithCode(0),
      "board set up, clicks recognised, game-over window made, 64 squares empty");
}

}  // namespace
