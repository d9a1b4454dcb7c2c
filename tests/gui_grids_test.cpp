// Grid types and grids of the GUI library: registration with copied tables, type properties,
// the default message table, creation of top grids and kids, and the texts a grid keeps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gfx/gfx.h"
#include "platform/gfx/gfx_toolkit.h"
#include "platform/gui/gui.h"
#include "platform/gui/gui_messages.h"
#include "platform/rt/array.h"
#include "tests/support/default_grid_type.h"
#include "tests/support/gfx_probe.h"
#include "tests/support/platform_fixture.h"
#include "tests/support/platform_lookups.h"

namespace {

int32_t calls = 0;
// Runs no standard processing, so a test that gives a type this function has to call
// GuiProcessMessage itself to reach the type's message table.
int32_t CountingGrid(Slot&, Slot&, Slot&, Slot&, Slot&, Slot&, Slot&, Slot&) {
  ++calls;
  return 0;
}

// A grid type whose grid function is the standard processing alone.
int32_t plainType = 0;
// The type number is read at each call, not when the function is handed over. It can therefore be
// passed to RegisterDefaultGridType before that call has stored the number.
int32_t PlainGrid(Slot& grid, Slot& message, Slot& v0, Slot& v1, Slot& v2, Slot& v3, Slot& r0,
                  Slot& r1) {
  return GuiProcessMessage(grid, message, v0, v1, v2, v3, r0, r1, plainType);
}

class GuiGrids : public ::testing::Test {
 protected:
  // The type has to be registered before a test can make a grid of it. A failed ASSERT leaves the
  // set-up at once, so the later steps do not run.
  static void SetUpTestSuite() {
    StartPlatformOnce();
    ASSERT_EQ(RegisterDefaultGridType(plainType, "GuiGridsPlain", PlainGrid), 0);
    ASSERT_EQ(OpenWindow(window, 0, 60, 60, 300, 200, GuiWindow, ""), 0);
    ASSERT_EQ(OpenWindow(otherWindow, 0, 70, 70, 100, 100, GuiWindow, ""), 0);
  }

  // GuiCreateGrid takes the rectangle as slots by reference, so the plain numbers are put into
  // local slots first. Parent 0 makes a top grid. The default window is read at each call and so
  // is the one opened by the set-up. A failure is recorded and the test goes on.
  static int32_t NewGrid(int32_t x, int32_t y, int32_t width, int32_t height, int32_t parent,
                         int32_t inWindow = window) {
    Slot grid, sx = x, sy = y, sw = width, sh = height;
    EXPECT_EQ(GuiCreateGrid(grid, plainType, sx, sy, sw, sh, inWindow, parent, PlainGrid), 0);
    EXPECT_NE(grid.number, 0);
    return grid.number;
  }

  // Shared by the tests of the class and opened once. Grids made by one test are not removed here,
  // so tests compare with values they took themselves and not with fixed grid numbers.
  static inline int32_t window = 0;
  static inline int32_t otherWindow = 0;
};

TEST_F(GuiGrids, DefaultTableReachesPastLastMessageWithTheDefaultsAndNoneForTheRest) {
  MessageFuncArray func;
  EXPECT_EQ(GuiGetDefaultMessageFuncArray(func), 0);
  // The table is indexed by message number, so it must have an entry for the last message and at
  // least one beyond it.
  EXPECT_GT(func.size(), static_cast<size_t>(Msg("LastMessage")) + 1);
  // Message numbers start at 1, which leaves entry 0 without a function.
  EXPECT_EQ(func[0], nullptr);
  struct Entry {
    const char* name;
    SlotFunction function;
  };
  // The entries with nullptr are known messages that have no default function; they are listed so
  // that one added by mistake is noticed.
  const Entry entries[] = {
      {"SetCallback", GuiSetCallback},
      {"GetCallback", GuiGetCallback},
      {"Initialize", GuiInitialize},
      {"SetGridProperties", GuiSetGridProperties},
      {"SetGridName", GuiSetGridName},
      {"GetGridName", GuiGetGridName},
      {"SetColor", GuiSetColor},
      {"SetColorExtra", GuiSetColorExtra},
      {"SetTexture", GuiSetTexture},
      {"SetTextString", GuiSetTextString},
      {"GetTextString", GuiGetTextString},
      {"SetTextArray", GuiSetTextArray},
      {"ShowWindow", GuiShowWindow},
      {"HideWindow", GuiHideWindow},
      {"CloseWindow", GuiCloseWindow},
      {"Resize", GuiResize},
      {"GetSmallestSize", GuiGetSmallestSize},
      {"Redraw", GuiRedraw},
      {"Callback", nullptr},
      {"Create", nullptr},
      {"CreateWindow", nullptr},
      {"Redrawn", nullptr},
      {"Selection", nullptr},
  };
  for (const Entry& e : entries) {
    EXPECT_EQ(func[static_cast<size_t>(Msg(e.name))], e.function) << e.name;
  }
}

TEST_F(GuiGrids, RegistrationCopiesTheTablesAndAKnownNameKeepsItsNumber) {
  MessageFuncArray func;
  GuiGetDefaultMessageFuncArray(func);
  // Kept to show that registering leaves the caller's own table as it was.
  const MessageFuncArray funcBefore = func;
  // One entry differs from the rest, so a cleared or refilled table would not compare equal.
  MessageSubArray sub(10, 0);
  sub[3] = 7;
  const MessageSubArray subBefore = sub;

  int32_t type = 0;
  ASSERT_EQ(GuiRegisterGridType(type, "GuiGridsCopied", CountingGrid, func, sub), 0);
  // New types are numbered after the built-in ones.
  EXPECT_GT(type, kGridTypeImage);
  EXPECT_EQ(func, funcBefore);
  EXPECT_EQ(sub, subBefore);

  // The type runs its own copy: a change to the caller's table afterwards does not reach it.
  func[static_cast<size_t>(Msg("SetGridName"))] = nullptr;
  Slot grid, x = 0, y = 0, w = 10, h = 10;
  ASSERT_EQ(GuiCreateGrid(grid, type, x, y, w, h, window, 0, CountingGrid), 0);
  // The name travels in the last slot. The slot before it, which can carry a kid number, stays
  // empty, so the message is meant for the grid itself.
  Slot g = grid, message = Msg("SetGridName"), v0, v1, v2, v3, r0, r1 = "Copied";
  // Goes straight to the standard processing with the type's number, because the grid's own
  // function would return 0 without looking at the table.
  GuiProcessMessage(g, message, v0, v1, v2, v3, r0, r1, type);
  Slot ask = Msg("GetGridName"), answer;
  GuiProcessMessage(g, ask, v0, v1, v2, v3, r0, answer, type);
  // Had the type kept a reference to the caller's table, the entry cleared above would be null and
  // the name would not have been stored.
  EXPECT_EQ(answer.text, "Copied");

  int32_t again = 0;
  // Even an empty table is accepted under a known name; the call succeeds and hands back the first
  // number.
  MessageFuncArray none;
  ASSERT_EQ(GuiRegisterGridType(again, "GuiGridsCopied", CountingGrid, none, sub), 0);
  EXPECT_EQ(again, type);
}

TEST_F(GuiGrids, TypePropertiesIgnoreCaseAndRefuseUnknownNamesAndTypes) {
  MessageFuncArray func;
  GuiGetDefaultMessageFuncArray(func);
  MessageSubArray sub;
  int32_t type = 0;
  ASSERT_EQ(GuiRegisterGridType(type, "GuiGridsProperties", PlainGrid, func, sub), 0);
  // The two minimum sizes are read back at the end of the test, through a grid made from this
  // type.
  EXPECT_EQ(GuiSetGridTypeProperty(type, "MINWIDTH", 33), 0);
  EXPECT_EQ(GuiSetGridTypeProperty(type, "minheight", 22), 0);
  for (const char* name : {"x", "Y", "width", "Height", "maxWidth", "MaxHeight", "can"}) {
    EXPECT_EQ(GuiSetGridTypeProperty(type, name, 1), 0) << name;
  }

  // Error output is collected from here until GetCapturedStderr, so the three failing calls must
  // write exactly these lines in this order.
  testing::internal::CaptureStderr();
  EXPECT_NE(GuiSetGridTypeProperty(type, "colour", 5), 0);
  // The trailing space makes it another name: case is ignored, but blanks are not trimmed.
  EXPECT_NE(GuiSetGridTypeProperty(type, "minWidth ", 5), 0);
  EXPECT_NE(GuiSetGridTypeProperty(999999, "x", 5), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "GuiSetGridTypeProperty() : error ::: unknown property \"colour\"\n"
            "GuiSetGridTypeProperty() : error ::: unknown property \"minWidth \"\n"
            "GuiSetGridTypeProperty() : error ::: bad grid type 999999\n");

  // A grid made afterwards starts with the type's properties.
  Slot grid, x = 0, y = 0, w = 50, h = 40;
  ASSERT_EQ(GuiCreateGrid(grid, type, x, y, w, h, window, 0, PlainGrid), 0);
  Slot g = grid, message = Msg("GetSmallestSize"), v0, v1, v2, v3, r0, r1;
  GuiProcessMessage(g, message, v0, v1, v2, v3, r0, r1, type);
  // The answer comes back in v2 and v3 as width and height. The grid itself is 50 by 40, so 33 and
  // 22 can only come from the type.
  EXPECT_EQ(v2.number, 33);
  EXPECT_EQ(v3.number, 22);
}

TEST_F(GuiGrids, KidsAreNumberedInCreationOrderAndPlacedRelativeToTheirParent) {
  const int32_t top = NewGrid(10, 20, 200, 150, 0);
  const int32_t first = NewGrid(5, 6, 50, 40, top);
  const int32_t second = NewGrid(70, 8, 50, 40, top);
  const int32_t grandkid = NewGrid(1, 2, 10, 10, first);

  struct Want {
    int32_t grid, x, y;
  };
  // Positions add up along the parents: the grandkid is at x 10 + 5 + 1 = 16 and y 20 + 6 + 2 =
  // 28. Geometry reports them relative to the window, not to the parent.
  for (Want w :
       {Want{top, 10, 20}, Want{first, 15, 26}, Want{second, 80, 28}, Want{grandkid, 16, 28}}) {
    GridGeometry geometry = Geometry(w.grid);
    EXPECT_EQ(geometry.window, window);
    EXPECT_EQ(geometry.x, w.x) << "grid " << w.grid;
    EXPECT_EQ(geometry.y, w.y) << "grid " << w.grid;
  }

  // Kid numbers address the kids: 1 the first, 2 the second; the grandkid is not a kid of top.
  GuiSendMessage(top, Msg("SetGridName"), 0, 0, 0, 0, 1, "first");
  GuiSendMessage(top, Msg("SetGridName"), 0, 0, 0, 0, 2, "second");
  // There is no third kid, so this name must not turn up on any of the four grids checked below.
  GuiSendMessage(top, Msg("SetGridName"), 0, 0, 0, 0, 3, "none");
  // The top grid stays unnamed as well, since a kid number sends the message to the kid and not to
  // the grid addressed.
  for (auto [grid, name] : {std::pair{first, "first"}, std::pair{second, "second"},
                            std::pair{top, ""}, std::pair{grandkid, ""}}) {
    // The grid function is called directly here because the answer comes back in the last slot,
    // which the test has to read.
    Slot g = grid, message = Msg("GetGridName"), v0, v1, v2, v3, r0, r1;
    PlainGrid(g, message, v0, v1, v2, v3, r0, r1);
    EXPECT_EQ(r1.text, name) << "grid " << grid;
  }

  // Moving the parent takes its kids along.
  GuiSendMessage(top, Msg("Resize"), 30, 40, 0, 0, 0, 0);
  // Resize takes the new position in its first two values. The zeros for width and height leave
  // the size alone, so the width is still 200.
  EXPECT_EQ(Geometry(top).x, 30);
  EXPECT_EQ(Geometry(top).width, 200);
  EXPECT_EQ(Geometry(first).x, 35);
  EXPECT_EQ(Geometry(first).y, 46);
  // The grandkid follows through both levels: 30 + 5 + 1 = 36 across and 40 + 6 + 2 = 48 down.
  EXPECT_EQ(Geometry(grandkid).x, 36);
  EXPECT_EQ(Geometry(grandkid).y, 48);
}

TEST_F(GuiGrids, CreateGridRefusesWhatCannotBeMadeAndHandsTheRectangleBack) {
  // A real grid that is no valid parent for the last case, because it lives in another window.
  const int32_t inOther = NewGrid(0, 0, 20, 20, 0, otherWindow);
  struct Case {
    const char* what;
    int32_t type, width, height, window, parent;
    const char* line;
  };
  // Each case spoils one thing and keeps the rest good, so the line written names the cause. The
  // last case has no fixed line, since its text contains a grid number known only at run time.
  const Case cases[] = {
      {"unknown type", 999999, 10, 10, window, 0, "bad grid type 999999"},
      {"zero width", plainType, 0, 10, window, 0, "bad size 0 x 10"},
      {"negative height", plainType, 10, -1, window, 0, "bad size 10 x -1"},
      {"no window", plainType, 10, 10, 0, 0, "cannot create a grid in window 0"},
      {"unknown window", plainType, 10, 10, 999999, 0, "cannot create a grid in window 999999"},
      {"unknown parent", plainType, 10, 10, window, 999999, "bad parent grid 999999"},
      {"parent in another window", plainType, 10, 10, window, inOther, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The grid slot starts at 55 to show that a refused call clears it, while the four slots of
    // the rectangle must come back unchanged.
    Slot grid = 55, x = 3, y = 4, w = c.width, h = c.height;
    // Compared after the call, so a grid that was made and then given up would be noticed.
    const int32_t gridsBefore = GfxGridCount();
    testing::internal::CaptureStderr();
    EXPECT_NE(GuiCreateGrid(grid, c.type, x, y, w, h, c.window, c.parent, PlainGrid), 0);
    std::string written = testing::internal::GetCapturedStderr();
    const std::string line = c.line ? c.line : "bad parent grid " + std::to_string(inOther);
    EXPECT_EQ(written, "GuiCreateGrid() : error ::: " + line + "\n");
    EXPECT_EQ(grid.number, 0);
    EXPECT_EQ(GfxGridCount(), gridsBefore);
    EXPECT_EQ(x.number, 3);
    EXPECT_EQ(y.number, 4);
    EXPECT_EQ(w.number, c.width);
    EXPECT_EQ(h.number, c.height);
  }

  // A negative x is no error: a grid may start left of the window's edge, and its rectangle comes
  // back unchanged too.
  Slot grid, x = -2, y = 7, w = 30, h = 20;
  ASSERT_EQ(GuiCreateGrid(grid, plainType, x, y, w, h, window, 0, PlainGrid), 0);
  EXPECT_EQ(x.number, -2);
  EXPECT_EQ(y.number, 7);
  EXPECT_EQ(w.number, 30);
  EXPECT_EQ(h.number, 20);
  EXPECT_EQ(GfxGridFunction(grid.number), PlainGrid);
}

TEST_F(GuiGrids, TextsAreKeptAsCopies) {
  const int32_t grid = NewGrid(0, 0, 40, 20, 0);
  Slot g = grid, setText = Msg("SetTextString"), v0, v1, v2, v3, r0, r1 = "first text";
  PlainGrid(g, setText, v0, v1, v2, v3, r0, r1);
  EXPECT_EQ(r1.text, "first text") << "the caller's slot changed";
  // The text is changed after it was set, so the grid can give back "first text" only from a copy
  // of its own.
  r1.text = "changed afterwards";

  StringArray lines;
  // The bound 1 is the highest index and not the count: the array holds elements 0 and 1.
  DimArray(lines, 1);
  lines[0] = "one";
  lines[1] = "two";
  Slot setLines = Msg("SetTextArray"), array = lines;
  PlainGrid(g, setLines, v0, v1, v2, v3, r0, array);
  EXPECT_EQ(array.lines, (std::vector<std::string>{"one", "two"}));
  // Both the caller's array and the slot are changed after the call, so neither is any longer what
  // was sent.
  lines[0] = "changed";
  array.lines.clear();

  Slot getText = Msg("GetTextString"), text;
  PlainGrid(g, getText, v0, v1, v2, v3, r0, text);
  // The text set earlier survives the SetTextArray message in between, so setting lines does not
  // replace the single text.
  EXPECT_EQ(text.text, "first text");
  // Clearing the slot's lines left the caller's array whole, so the two do not share their
  // contents.
  EXPECT_EQ(lines[1], "two");
}

TEST_F(GuiGrids, ColoursMinusOneKeepsAColour) {
  const int32_t grid = NewGrid(0, 0, 8, 8, 0);
  // A new colour is checked only after a Redraw, since it is the redraw that puts it on the
  // pixels. The point (4, 4) lies in the middle of the 8 by 8 grid, away from its edges.
  auto background = [&] {
    GuiSendMessage(grid, Msg("Redraw"), 0, 0, 0, 0, 0, 0);
    uint32_t pixel = 0;
    EXPECT_EQ(GfxReadPixel(grid, 4, 4, pixel), 0);
    return pixel;
  };
  EXPECT_EQ(background(), GfxColourToPixel(93)) << "the default background";
  // The first value is the background; the three -1 values leave the other colours as they are.
  GuiSendMessage(grid, Msg("SetColor"), 20, -1, -1, -1, 0, 0);
  EXPECT_EQ(background(), GfxColourToPixel(20));
  // Now the other way round: the other three colours change while -1 keeps the background at 20
  // and not at the default 93.
  GuiSendMessage(grid, Msg("SetColor"), -1, 4, 4, 4, 0, 0);
  EXPECT_EQ(background(), GfxColourToPixel(20));
}

TEST_F(GuiGrids, DefaultFunctionsCalledForABadGridWriteALine) {
  // The functions are called directly, without GuiProcessMessage in front, so each has to check
  // the grid number itself, fail and write one line under its own name.
  Slot grid = 999999, message, v0, v1, v2, v3, r0, r1 = "x";
  testing::internal::CaptureStderr();
  EXPECT_NE(GuiSetTextString(grid, message, v0, v1, v2, v3, r0, r1), 0);
  EXPECT_NE(GuiShowWindow(grid, message, v0, v1, v2, v3, r0, r1), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "GuiSetTextString() : error ::: bad grid number 999999\n"
            "GuiShowWindow() : error ::: bad grid number 999999\n");
}

}  // namespace
