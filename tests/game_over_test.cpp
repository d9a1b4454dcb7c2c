// The game-over grid type and window: registration on the first call, the defaults of "Create"
// and "CreateWindow", the routing of messages and reports, the close box, and what the label
// shows at each end of a game.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/routines.h"
#include "game/state.h"
#include "platform/backend/backend.h"
#include "platform/gfx/gfx.h"
#include "platform/gfx/gfx_toolkit.h"
#include "platform/gui/gui.h"
#include "tests/support/child_checks.h"
#include "tests/support/desktop_input.h"
#include "tests/support/game_fixture.h"
#include "tests/support/gfx_probe.h"
#include "tests/support/platform_fixture.h"
#include "tests/support/platform_lookups.h"

namespace {

// Exercises the GameOver grid function and its callback GameOverCode by direct calls, by GUI
// messages and by desktop events, then checks the results in grid geometry, label text, callback
// reports and pixels. Helpers turn literal arguments into slots, find the label inside a window
// and read back its text or picture. Checks that depend on the very first call run in a child
// process, because registration leaves its results in globals such as sub, upperMessage and
// gridType. The remaining tests share one start-up and one gameOverGrid, so a test that shows that
// window, changes its text or risks changing the global puts it back.
constexpr const char* kWhiteWins = "White wins with Five-in-a-row.";
constexpr const char* kBlackWins = "Black wins with Five-in-a-row.";
constexpr const char* kUndefinedMessageLine =
    "GameOver() : Initialize : error ::: (undefined message)";

// Takes every argument but the grid by value, so callers can pass plain numbers where GameOver
// wants slots it can write to. Only the grid slot carries an answer back; anything GameOver writes
// into v0 to r1 is lost with the copies, so a test that reads those slots has to call GameOver
// directly.
int32_t CallGameOver(Slot& grid, int32_t message, Slot v0 = 0, Slot v1 = 0, Slot v2 = 0,
                     Slot v3 = 0, Slot r0 = 0, Slot r1 = 0) {
  Slot m = message;
  return GameOver(grid, m, v0, v1, v2, v3, r0, r1);
}

// A new game-over window made the way CreateWindows makes it; hands back its grid.
int32_t NewGameOverWindow(int32_t x = 0, int32_t y = 0, int32_t width = 0, int32_t height = 0) {
  // The grid slot starts at 0 and receives the new grid's number. Arguments left at 0 ask for the
  // defaults, which put the window at 322, 282 with a size of 308 by 80.
  Slot grid = 0;
  CallGameOver(grid, msgCreateWindow, x, y, width, height);
  return grid.number;
}

// The label grids of a window, in creation order.
std::vector<int32_t> LabelsIn(int32_t window) {
  std::vector<int32_t> labels;
  // Grid numbers start at 1, and walking them upwards gives the creation order. The match is by
  // window and grid function, not by parent, so labels of several game-over grids in one window
  // are all returned.
  for (int32_t grid = 1; grid <= GfxGridCount(); ++grid) {
    GridGeometry geometry;
    if (GfxGridGeometry(grid, geometry) == 0 && geometry.window == window &&
        GfxGridFunction(grid) == GuiLabel) {
      labels.push_back(grid);
    }
  }
  return labels;
}

int32_t LabelOf(int32_t gameOver) {
  std::vector<int32_t> labels = LabelsIn(WindowOf(gameOver));
  // EXPECT is used because GoogleTest's ASSERT macros need a function returning void. The test
  // therefore goes on after a wrong count, with 0 for no label or the oldest label when there are
  // several.
  EXPECT_EQ(labels.size(), 1u);
  return labels.empty() ? 0 : labels.front();
}

// The text string a grid holds, asked of its grid function directly so the answer comes back.
std::string TextStringOf(int32_t grid) {
  // Named slots are needed because the answer is written into r1, which is read after the call.
  Slot g = grid, message = msgGetTextString, v0, v1, v2, v3, r0, r1;
  GfxGridFunction(grid)(g, message, v0, v1, v2, v3, r0, r1);
  return r1.text;
}

// A window made directly through the GUI's window function, for "Create" to build in.
int32_t NewPlainWindow() {
  // At 400 by 200 the window has room for the default 308 by 80 grid and for the grid placed at
  // 10, 20 with its label.
  Slot window = 0, message = msgWindowCreate, x = 40, y = 40, width = 400, height = 200, type = 0,
       display;
  GuiWindow(window, message, x, y, width, height, type, display);
  return window.number;
}

// What reaches a grid's callback, one entry per call.
struct Report {
  int32_t grid;
  int32_t message;
  // 0 stands for the grid itself and 1 for its label, the first kid.
  int32_t kid;
  // The number of the message being reported, taken from r1; the message field holds msgCallback
  // in the reports expected below.
  int32_t reported;
  bool operator==(const Report&) const = default;
  // GoogleTest finds this by argument-dependent lookup and uses it to print readable entries when
  // a comparison of reports fails.
  friend void PrintTo(const Report& r, std::ostream* os) {
    *os << "{grid " << r.grid << ", message " << r.message << ", kid " << r.kid << ", reported "
        << r.reported << "}";
  }
};
// Shared by all tests and not emptied between them; RecordReportsOf clears it before each
// recording.
std::vector<Report> reports;

// Records each call and then does what the game's own callback does, on the same slots, so that
// anything it leaves in them is seen by the platform as in the game.
int32_t RecordingCallback(Slot& grid, Slot& message, Slot& v0, Slot& v1, Slot& v2, Slot& v3,
                          Slot& kid, Slot& r1) {
  // Recorded before the slots are handed on, so the entry holds what the platform delivered and
  // not what GameOverCode may leave in them.
  reports.push_back({grid.number, message.number, kid.number, r1.number});
  // The recorded grid is a test's own, while later tests expect gameOverGrid to be the window from
  // start-up. Saving and restoring it undoes any change GameOverCode makes to the global.
  int32_t kept = gameOverGrid;
  int32_t result = GameOverCode(grid, message, v0, v1, v2, v3, kid, r1);
  gameOverGrid = kept;
  return result;
}

void RecordReportsOf(int32_t grid) {
  // The callback is installed first and the list cleared afterwards, so a report caused by the
  // installation itself does not count.
  GuiSendMessage(grid, msgSetCallback, grid, Slot(RecordingCallback), -1, -1, -1, 0);
  reports.clear();
}

// Rows of the label that hold dark (text) pixels, grouped into bands of adjacent rows.
int32_t TextBands(int32_t label) {
  GridGeometry geometry = Geometry(label);
  int32_t bands = 0;
  bool previousDark = false;
  for (int32_t y = 0; y < geometry.height; ++y) {
    bool dark = false;
    for (int32_t x = 0; x < geometry.width && !dark; ++x) {
      uint32_t pixel = 0;
      EXPECT_EQ(GfxReadPixel(label, x, y, pixel), 0);
      uint32_t r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
      // A pixel is dark only when all three channels are below 96: 0x404040 has 64 in each and
      // counts, 0x808080 has 128 and does not. The inner loop stops at the first dark pixel, as
      // one is enough for the row.
      dark = r < 96 && g < 96 && b < 96;
    }
    // A band is counted on the change from a light row to a dark one, so rows light, dark, dark,
    // light, dark give 2. A line of text counts once as long as no fully light row runs through
    // it.
    if (dark && !previousDark) ++bands;
    previousDark = dark;
  }
  return bands;
}

std::vector<uint32_t> Pixels(int32_t grid) {
  GridGeometry geometry = Geometry(grid);
  std::vector<uint32_t> pixels;
  for (int32_t y = 0; y < geometry.height; ++y) {
    for (int32_t x = 0; x < geometry.width; ++x) {
      uint32_t pixel = 0;
      GfxReadPixel(grid, x, y, pixel);
      pixels.push_back(pixel);
    }
  }
  return pixels;
}

// The place and size given to "Create" or "CreateWindow", and what they are filled in to.
struct PlaceCase {
  int32_t x, y, width, height;
  int32_t wantX, wantY, wantWidth, wantHeight;
};

// Checks for a process in which the grid type has never been called.

void MessageZeroRegistersTheTypeOnly() {
  StartGame();
  int32_t gridsBefore = GfxGridCount();
  // The highest message number so far, read before the first call so that upperMessage and the
  // size of sub can be compared with it.
  int32_t last = 0;
  GfxMessageNameToNumber("LastMessage", last);

  Slot grid = 0;
  EXPECT_EQ(CallGameOver(grid, 0), 0);
  EXPECT_EQ(grid.number, 0) << "the grid slot changed";
  EXPECT_EQ(GfxGridCount(), gridsBefore) << "a grid was created";
  EXPECT_EQ(upperMessage, last) << "upperMessage is the highest message number";
  // One entry for each number from 0 to last, so any message up to upperMessage can index sub.
  // This is an ASSERT because the lookups below would be out of range in a shorter table.
  ASSERT_EQ(sub.size(), static_cast<size_t>(last) + 1);
  // The count of four together with the four named entries below shows that no other message has a
  // subroutine.
  int32_t entries = 0;
  for (int32_t entry : sub)
    entries += entry != 0;
  EXPECT_EQ(entries, 4) << "sub holds exactly the four subroutines";
  EXPECT_NE(sub[msgCreate], 0);
  EXPECT_NE(sub[msgCreateWindow], 0);
  EXPECT_NE(sub[msgRedrawn], 0);
  EXPECT_NE(sub[msgSelection], 0);
  EXPECT_EQ(designX, 322);
  EXPECT_EQ(designY, 282);
  EXPECT_EQ(designWidth, 308);
  EXPECT_EQ(designHeight, 80);
  EXPECT_GT(gridType, kGridTypeImage) << "the grid type is registered";

  // A later call registers nothing again and finds the same type.
  int32_t type = gridType;
  EXPECT_EQ(CallGameOver(grid, 0), 0);
  EXPECT_EQ(gridType, type) << "the second call keeps the type";
}

void UnregisteredMessagesWriteTheLineTwice() {
  StartPlatformOnce();
  // Runs without StartGame, which would give the message variables their numbers.
  ModulePrologue();  // every message-number variable stays 0
  testing::internal::CaptureStderr();
  Slot grid = 0;
  int32_t result = CallGameOver(grid, 0);
  std::string written = testing::internal::GetCapturedStderr();
  size_t lines = 0;
  // Searching for the text inside the captured output lets other lines on stderr pass without
  // upsetting the count.
  for (size_t at = written.find(kUndefinedMessageLine); at != std::string::npos;
       at = written.find(kUndefinedMessageLine, at + 1)) {
    ++lines;
  }
  EXPECT_EQ(result, 0);
  EXPECT_EQ(lines, 2u) << "what was written: " << written;
  EXPECT_GT(gridType, kGridTypeImage) << "the grid type is registered";
}

}  // namespace

// The threadsafe style runs the test program anew for the child, so the type is still unregistered
// there whatever other tests have done. The exit status carries the verdict back: anything but 0
// fails the test.
TEST(GameOverFirstCallDeathTest, MessageZeroRegistersTheTypeAndNothingElse) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(RunInChild(MessageZeroRegistersTheTypeOnly), ::testing::ExitedWithCode(0), "");
}

TEST(GameOverFirstCallDeathTest, UnregisteredMessagesWriteTheLineTwiceAndRegisterAnyway) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(RunInChild(UnregisteredMessagesWriteTheLineTwice), ::testing::ExitedWithCode(0), "");
}

// Start-up happens once for the suite, not once per test, so windows, grids and label texts made
// by one test are still there for the next.
class GameOverWindow : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { StartGameWithWindows(); }
};

TEST_F(GameOverWindow, StartUpLeavesTheWindowHiddenWithGridAndLabel) {
  ASSERT_NE(gameOverGrid, 0);
  EXPECT_EQ(GfxGridFunction(gameOverGrid), GameOver);
  GridGeometry grid = Geometry(gameOverGrid);
  EXPECT_FALSE(GfxWindowVisible(grid.window));
  EXPECT_EQ(grid.x, 0);
  EXPECT_EQ(grid.y, 0);
  EXPECT_EQ(grid.width, 308);
  EXPECT_EQ(grid.height, 80);

  // The type's design, smallest and largest sizes all reach the window.
  const test_desktop::WindowFacts desktop = test_desktop::Facts(grid.window);
  // The smallest and largest sizes are both the design size, which leaves the window a single
  // possible size.
  EXPECT_EQ(desktop.x, 322);
  EXPECT_EQ(desktop.y, 282);
  EXPECT_EQ(desktop.title, "GameOver");
  EXPECT_EQ(desktop.minWidth, 308);
  EXPECT_EQ(desktop.minHeight, 80);
  EXPECT_EQ(desktop.maxWidth, 308);
  EXPECT_EQ(desktop.maxHeight, 80);

  int32_t label = LabelOf(gameOverGrid);
  GridGeometry labelGeometry = Geometry(label);
  // The label starts 4 pixels in and is 12 smaller than the grid each way: 308 - 12 = 296 and 80 -
  // 12 = 68, leaving 8 pixels at the right and bottom.
  EXPECT_EQ(labelGeometry.x, 4);
  EXPECT_EQ(labelGeometry.y, 4);
  EXPECT_EQ(labelGeometry.width, 296);
  EXPECT_EQ(labelGeometry.height, 68);
  EXPECT_EQ(TextStringOf(label), kWhiteWins);
}

// For "Create" a negative x becomes 0, and a width or height of 0 or -1 becomes 308 or 80;
// positive values are kept. The slots are named here because the filled-in values are read back
// from v0 to v3.
TEST_F(GameOverWindow, CreateFillsInDefaultsAndPutsTheLabelAtFourFour) {
  for (PlaceCase c :
       {PlaceCase{-5, 0, 0, -1, 0, 0, 308, 80}, PlaceCase{10, 20, 100, 50, 10, 20, 100, 50}}) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << ", " << c.width << ", " << c.height);
    // A new window for each case, since LabelOf expects exactly one label in it.
    int32_t window = NewPlainWindow();
    ASSERT_NE(window, 0);
    Slot grid = 0, message = msgCreate, v0 = c.x, v1 = c.y, v2 = c.width, v3 = c.height,
         r0 = window, r1 = 0;
    EXPECT_EQ(GameOver(grid, message, v0, v1, v2, v3, r0, r1), 0);
    ASSERT_NE(grid.number, 0);
    EXPECT_EQ(GfxGridFunction(grid.number), GameOver);
    EXPECT_EQ(v0.number, c.wantX);
    EXPECT_EQ(v1.number, c.wantY);
    EXPECT_EQ(v2.number, c.wantWidth);
    EXPECT_EQ(v3.number, c.wantHeight);

    GridGeometry geometry = Geometry(grid.number);
    EXPECT_EQ(geometry.window, window);
    EXPECT_EQ(geometry.x, c.wantX);
    EXPECT_EQ(geometry.y, c.wantY);
    EXPECT_EQ(geometry.width, c.wantWidth);
    EXPECT_EQ(geometry.height, c.wantHeight);

    int32_t label = LabelOf(grid.number);
    GridGeometry labelGeometry = Geometry(label);
    EXPECT_EQ(labelGeometry.x, c.wantX + 4);
    EXPECT_EQ(labelGeometry.y, c.wantY + 4);
    // The label keeps its size even in the 100 by 50 grid; only its position follows the grid.
    EXPECT_EQ(labelGeometry.width, 296);
    EXPECT_EQ(labelGeometry.height, 68);
    EXPECT_EQ(TextStringOf(label), kWhiteWins);
  }
}

// Here x and y place the window, and the grid sits at 0, 0 inside it. Only a position of exactly 0
// is replaced, so x = -5 stays -5, unlike in "Create"; a size of 0 or -1 still gets the default.
TEST_F(GameOverWindow, CreateWindowFillsInTheSizeAndMakesAHiddenWindow) {
  for (PlaceCase c :
       {PlaceCase{0, 0, 0, 0, 322, 282, 308, 80}, PlaceCase{-5, 0, 0, -1, -5, 282, 308, 80},
        PlaceCase{10, 20, 100, 50, 10, 20, 100, 50}}) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << ", " << c.width << ", " << c.height);
    int32_t grid = NewGameOverWindow(c.x, c.y, c.width, c.height);
    ASSERT_NE(grid, 0);
    GridGeometry geometry = Geometry(grid);
    EXPECT_FALSE(GfxWindowVisible(geometry.window));
    EXPECT_EQ(geometry.x, 0);
    EXPECT_EQ(geometry.y, 0);
    EXPECT_EQ(geometry.width, c.wantWidth);
    EXPECT_EQ(geometry.height, c.wantHeight);
    EXPECT_EQ(Geometry(LabelOf(grid)).width, 296);
    const test_desktop::WindowFacts desktop = test_desktop::Facts(geometry.window);
    EXPECT_EQ(desktop.x, c.wantX);
    EXPECT_EQ(desktop.y, c.wantY);
    EXPECT_EQ(desktop.title, "GameOver");
  }
}

// For other messages r0 selects a kid, but for "Create" it is the window number. The two readings
// can only be told apart if a kid with that number exists, so the loop adds labels: for window 5,
// the label made by "Create" is joined by four more.
TEST_F(GameOverWindow, CreateAndCreateWindowNeverReachAKid) {
  // A grid with as many kids as the window number, so that kid number r0 exists.
  int32_t window = NewPlainWindow();
  Slot grid = 0;
  CallGameOver(grid, msgCreate, 0, 0, 0, 0, window, 0);
  int32_t first = grid.number;
  while (static_cast<int32_t>(LabelsIn(window).size()) < window) {
    Slot label = 0, create = msgCreate, x = 4, y = 4, width = 20, height = 10, r0 = window,
         parent = first;
    GuiLabel(label, create, x, y, width, height, r0, parent);
    ASSERT_NE(label.number, 0);
  }

  Slot again = first;
  CallGameOver(again, msgCreate, 0, 0, 0, 0, window, 0);
  EXPECT_NE(again.number, first) << "\"Create\" went to a kid";
  EXPECT_EQ(GfxGridFunction(again.number), GameOver);
  EXPECT_EQ(WindowOf(again.number), window);

  // Kid 1 of this grid is its label, so a wrongly routed message would reach it. The slot is a
  // copy, which keeps the new number out of gameOverGrid.
  Slot windowed = gameOverGrid;
  CallGameOver(windowed, msgCreateWindow, 0, 0, 0, 0, 1, 0);
  EXPECT_NE(windowed.number, gameOverGrid) << "\"CreateWindow\" went to a kid";
  EXPECT_EQ(TextStringOf(LabelOf(gameOverGrid)), kWhiteWins);
}

TEST_F(GameOverWindow, SetTextStringWithKidOneChangesOnlyTheLabel) {
  int32_t grid = NewGameOverWindow();
  GuiSendMessage(grid, msgSetTextString, 0, 0, 0, 0, 1, kBlackWins);
  EXPECT_EQ(TextStringOf(LabelOf(grid)), kBlackWins);
  // The grid's own string stays empty, which shows that the text was passed on to the kid and not
  // stored in both.
  EXPECT_EQ(TextStringOf(grid), "");
}

TEST_F(GameOverWindow, ReportsReachTheCallbackOnceWithTheirKid) {
  struct Case {
    const char* what;
    bool toLabel;
    int32_t message;
    int32_t r0;
    // A function of the grid number, because that number is known only once the case has made its
    // window.
    std::vector<Report> (*want)(int32_t grid);
  };
  const Case cases[] = {
      {"label redrawn", true, msgRedraw, 0,
       [](int32_t g) {
         return std::vector<Report>{{g, msgCallback, 1, msgRedrawn}};
       }},
      {"Redrawn to the grid", false, msgRedrawn, 0,
       [](int32_t g) {
         return std::vector<Report>{{g, msgCallback, 0, msgRedrawn}};
       }},
      {"Initialize", false, msgInitialize, 0,
       [](int32_t g) {
         return std::vector<Report>{{g, msgCallback, 0, msgInitialize}};
       }},
      {"Selection", false, msgSelection, 0, [](int32_t) { return std::vector<Report>{}; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int32_t grid = NewGameOverWindow();
    int32_t label = LabelOf(grid);
    // Recording starts after the window is built, so reports from its creation are left out.
    RecordReportsOf(grid);
    GuiSendMessage(c.toLabel ? label : grid, c.message, 0, 0, 0, 0, c.r0, 0);
    EXPECT_EQ(reports, c.want(grid));
  }
}

TEST_F(GameOverWindow, SelectionChangesNothingWhicheverKidReportsIt) {
  int32_t grid = NewGameOverWindow();
  int32_t window = WindowOf(grid);
  // The window is shown first, since a selection that hid it would go unnoticed on a window
  // already hidden.
  GuiSendMessage(grid, msgShowWindow, 0, 0, 0, 0, 0, 0);
  ASSERT_TRUE(GfxWindowVisible(window));
  int32_t kept = gameOverGrid;
  for (int32_t kid : {0, 1}) {
    Slot g = grid, message = msgCallback, v0, v1, v2, v3, k = kid, r1 = msgSelection;
    // The direct calls test the callback alone with each kid number; the message sent after the
    // loop takes the way through GameOver.
    EXPECT_EQ(GameOverCode(g, message, v0, v1, v2, v3, k, r1), 0);
    EXPECT_TRUE(GfxWindowVisible(window));
    EXPECT_EQ(TextStringOf(LabelOf(grid)), kWhiteWins);
  }
  gameOverGrid = kept;
  GuiSendMessage(grid, msgSelection, 0, 0, 0, 0, 1, 0);
  EXPECT_TRUE(GfxWindowVisible(window));
  GuiSendMessage(grid, msgHideWindow, 0, 0, 0, 0, 0, 0);
}

TEST_F(GameOverWindow, MessageAboveUpperMessageGetsOnlyThePlatformsProcessing) {
  int32_t later = 0;
  // Defined after the grid type was registered, so its number lies above upperMessage and has no
  // entry in sub. GameOver must not look it up there, whether r0 names a kid or not.
  ASSERT_EQ(DefineMessageName("GameOverTestLaterMessage", later), 0);
  ASSERT_GT(later, upperMessage);
  int32_t grid = NewGameOverWindow();
  RecordReportsOf(grid);
  for (int32_t r0 : {0, 1}) {
    Slot g = grid;
    EXPECT_EQ(CallGameOver(g, later, 0, 0, 0, 0, r0, 0), 0);
    EXPECT_EQ(g.number, grid);
  }
  EXPECT_TRUE(reports.empty());
}

TEST_F(GameOverWindow, CloseBoxHidesTheWindowAndTheProgramGoesOn) {
  int32_t window = WindowOf(gameOverGrid);
  GuiSendMessage(gameOverGrid, msgShowWindow, 0, 0, 0, 0, 0, 0);
  ASSERT_TRUE(GfxWindowVisible(window));
  int32_t grid = gameOverGrid;

  // The click is only queued here; DispatchAll delivers it. If closing ended the program, as it
  // does for the board window, this test process would end with it.
  test_desktop::CloseBox(window);
  DispatchAll();
  EXPECT_FALSE(GfxWindowVisible(window));
  EXPECT_EQ(gameOverGrid, grid);

  // A second close of the hidden window leaves it hidden.
  test_desktop::CloseBox(window);
  DispatchAll();
  EXPECT_FALSE(GfxWindowVisible(window));
}

// Destroyed by another program, hidden or shown, the window goes as by its close box; shown
// again it is made anew in its place, with its title, size limits and the result it was drawn
// with.
TEST_F(GameOverWindow, DestroyedByOthersItGoesAndIsMadeAnewWhenShown) {
  const int32_t window = WindowOf(gameOverGrid);
  const test_desktop::WindowFacts before = test_desktop::Facts(window);
  // A text other than the default shows that the window made anew keeps the current result and
  // does not fall back to the one set at creation. The last line of the test puts the default back
  // for later tests.
  GuiSendMessage(gameOverGrid, msgSetTextString, 0, 0, 0, 0, 1, kBlackWins);
  for (const bool shown : {false, true}) {
    SCOPED_TRACE(shown ? "destroyed while shown" : "destroyed while hidden");
    if (shown) GuiSendMessage(gameOverGrid, msgShowWindow, 0, 0, 0, 0, 0, 0);
    ASSERT_TRUE(test_desktop::DestroyByOthers(window));
    DispatchAll();
    EXPECT_FALSE(GfxWindowVisible(window));

    // The same window and grid numbers are used before and after the destruction; only the
    // desktop's window is replaced.
    GuiSendMessage(gameOverGrid, msgShowWindow, 0, 0, 0, 0, 0, 0);
    ASSERT_TRUE(GfxWindowVisible(window));
    DispatchAll();
    const test_desktop::WindowFacts after = test_desktop::Facts(window);
    EXPECT_TRUE(after.exists);
    EXPECT_EQ(after.x, before.x);
    EXPECT_EQ(after.y, before.y);
    EXPECT_EQ(after.width, before.width);
    EXPECT_EQ(after.height, before.height);
    EXPECT_EQ(after.title, "GameOver");
    EXPECT_EQ(after.minWidth, before.minWidth);
    EXPECT_EQ(after.maxHeight, before.maxHeight);
    // Drawing still under way has to reach the desktop before its pixels are compared.
    backend::Flush();
    int32_t differing = 0;
    for (int32_t y = 0; y < after.height; ++y) {
      for (int32_t x = 0; x < after.width; ++x) {
        uint32_t drawn = 0, shownPixel = 0;
        GfxReadPixel(gameOverGrid, x, y, drawn);
        // Compares what the desktop shows with what the grid holds, by the low 24 bits only, so
        // 0xFF102030 equals 0x00102030. A pixel that cannot be read from the desktop counts as
        // different.
        differing += !test_desktop::ShownPixel(window, x, y, shownPixel) ||
                     (shownPixel & 0xFFFFFFu) != (drawn & 0xFFFFFFu);
      }
    }
    EXPECT_EQ(differing, 0) << "pixels of the window made anew differ from the result drawn";
    // Two blank pictures would also match, so this makes sure that the text is really there.
    EXPECT_EQ(TextBands(LabelOf(gameOverGrid)), 1);
    GuiSendMessage(gameOverGrid, msgHideWindow, 0, 0, 0, 0, 0, 0);
  }
  GuiSendMessage(gameOverGrid, msgSetTextString, 0, 0, 0, 0, 1, kWhiteWins);
}

TEST_F(GameOverWindow, ResultTextsDrawAsOneLineOrTwo) {
  int32_t grid = NewGameOverWindow();
  int32_t label = LabelOf(grid);
  GuiSendMessage(grid, msgShowWindow, 0, 0, 0, 0, 0, 0);
  ASSERT_TRUE(GfxWindowVisible(WindowOf(grid)));

  EXPECT_EQ(TextBands(label), 1) << "white wins";
  std::vector<uint32_t> white = Pixels(label);

  GuiSendMessage(grid, msgSetTextString, 0, 0, 0, 0, 1, kBlackWins);
  EXPECT_EQ(TextBands(label), 1) << "black wins";
  // Both results draw as one band, so only the changed pixels prove that the label was redrawn
  // with the new text.
  EXPECT_NE(Pixels(label), white);

  // The draw result is a text array of two strings, one band each; the single string is emptied
  // before the array is set.
  GuiSendMessage(grid, msgSetTextString, 0, 0, 0, 0, 1, "");
  GuiSendMessage(grid, msgSetTextArray, 0, 0, 0, 0, 1, noFiveText);
  EXPECT_EQ(TextBands(label), 2) << "draw";
  EXPECT_EQ(noFiveText[0], "No Five-in-a-row possible.");
  EXPECT_EQ(noFiveText[1], "Game is a draw.");
  GuiSendMessage(grid, msgHideWindow, 0, 0, 0, 0, 0, 0);
}
