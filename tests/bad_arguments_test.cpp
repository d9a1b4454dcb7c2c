// The GUI library's public operations with bad arguments, and texts of every awkward size for the
// label and the window title. A refusal writes one console line naming the function and returns
// nonzero; nothing is drawn anywhere, and no grid or window is left behind. Numbers that name no
// window or grid in the graphics library are in gfx_bad_numbers_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/gfx/gfx.h"
#include "platform/gfx/gfx_toolkit.h"
#include "platform/gui/gui.h"
#include "platform/gui/gui_messages.h"
#include "tests/support/default_grid_type.h"
#include "tests/support/gfx_probe.h"
#include "tests/support/platform_fixture.h"
#include "tests/support/platform_lookups.h"

namespace {

constexpr int32_t kGreen = 20;
// The label set up below takes x 50 to 149 and y 40 to 79, so a window of 200 x 120 leaves 50
// pixels beside it and 40 above and below where stray drawing can show.
constexpr int32_t kWindowWidth = 200;
constexpr int32_t kWindowHeight = 120;

// Filled in once by SetUpTestSuite and read by PlainGrid on each message. It has to be registered
// before any grid of this type is created.
int32_t plainType = 0;
// Grid function with no behaviour of its own: every message goes on to GuiProcessMessage under
// plainType. The tests also call it directly to send a message to a grid.
int32_t PlainGrid(Slot& grid, Slot& message, Slot& v0, Slot& v1, Slot& v2, Slot& v3, Slot& r0,
                  Slot& r1) {
  return GuiProcessMessage(grid, message, v0, v1, v2, v3, r0, r1, plainType);
}

using Pixels = std::vector<uint32_t>;

// A shown window with a green grid over all of it and a label kid in the middle.
class BadArguments : public testing::Test {
 protected:
  // Runs once for the whole suite, so all tests share these windows and grids. A test that moves
  // the label or leaves text in it changes what later tests start from. The order matters here:
  // the type comes before its grids, a window before the grids in it, and a parent before its
  // kids.
  static void SetUpTestSuite() {
    StartPlatformOnce();
    ASSERT_EQ(RegisterDefaultGridType(plainType, "BadArgumentsPlain", PlainGrid), 0);
    ASSERT_EQ(OpenWindow(window, 0, 40, 40, kWindowWidth, kWindowHeight, GuiWindow, ""), 0);
    ASSERT_EQ(OpenWindow(otherWindow, 0, 60, 60, 50, 50, GuiWindow, ""), 0);
    // The grid starts at 0, 0 and has the window's size, so a position in the parent is also a
    // position in the window. Snapshot relies on that.
    Slot grid, x = 0, y = 0, w = kWindowWidth, h = kWindowHeight;
    ASSERT_EQ(GuiCreateGrid(grid, plainType, x, y, w, h, window, 0, PlainGrid), 0);
    parent = grid.number;
    GuiSendMessage(parent, Msg("SetColor"), kGreen, -1, -1, -1, 0, 0);
    // For Create, r0 carries the window and r1 the parent grid, while v0 to v3 carry position and
    // size. The new grid's number comes back in the first slot, here the shared label.
    Slot create = Msg("Create"), lx = 50, ly = 40, lw = 100, lh = 40, r0 = window, r1 = parent;
    ASSERT_EQ(GuiLabel(label, create, lx, ly, lw, lh, r0, r1), 0);
    // A grid one level deeper, inside the label. Its parent does not start at 0, so a huge
    // position given to it overflows once the parent's own position is added: 50 + INT32_MAX does
    // not fit in int32_t.
    Slot kid, kx = 2, ky = 2, kw = 4, kh = 4;
    ASSERT_EQ(GuiCreateGrid(kid, plainType, kx, ky, kw, kh, window, label.number, PlainGrid), 0);
    kidOfLabel = kid.number;
    // Its number is valid but belongs to the other window, which the cases on foreign parents and
    // foreign registration need.
    Slot otherGrid, ox = 0, oy = 0, ow = 50, oh = 50;
    ASSERT_EQ(GuiCreateGrid(otherGrid, plainType, ox, oy, ow, oh, otherWindow, 0, PlainGrid), 0);
    gridOfOtherWindow = otherGrid.number;
    ASSERT_EQ(GuiSendMessage(parent, Msg("ShowWindow"), 0, 0, 0, 0, 0, 0), 0);
  }

  // Every pixel of the window; `outsideLabel` leaves the label's own rectangle out as 0.
  static Pixels Snapshot(bool outsideLabel) {
    // Row by row, so the pixel at x, y is entry y * 200 + x and the whole has 24,000 entries. Two
    // snapshots can be compared directly because the windows' sizes stay fixed.
    Pixels pixels;
    const GridGeometry l = Geometry(label);
    for (int32_t y = 0; y < kWindowHeight; ++y) {
      for (int32_t x = 0; x < kWindowWidth; ++x) {
        // The right and bottom edges are exclusive: with the label at 50, 40 and 100 x 40, x 149
        // is inside and x 150 is outside.
        const bool inLabel = x >= l.x && x < l.x + l.width && y >= l.y && y < l.y + l.height;
        // Pixels in the label become 0 instead of being skipped, which keeps every other pixel at
        // the same index in both snapshots.
        pixels.push_back(outsideLabel && inLabel ? 0 : PixelAt(parent, x, y));
      }
    }
    return pixels;
  }

  // Asks the label through its own grid function; the answer arrives in the last slot, r1. It
  // reads the stored text, so it can show a change that no pixel shows.
  static std::string LabelText() {
    Slot text;
    Slot g = label, message = Msg("GetTextString"), v0, v1, v2, v3, r0;
    GuiLabel(g, message, v0, v1, v2, v3, r0, text);
    return text.text;
  }

  static inline int32_t window = 0;
  static inline int32_t otherWindow = 0;
  static inline int32_t parent = 0;
  // Kept as a Slot because GuiLabel writes the new grid's number into it. Code that needs the
  // plain number takes label.number.
  static inline Slot label;
  static inline int32_t gridOfOtherWindow = 0;
  static inline int32_t kidOfLabel = 0;
};

// -- refusals -----------------------------------------------------------------------------------

struct Refusal {
  const char* what;
  // Performs one bad call and returns its result. Helpers may turn a result into 0 to report that
  // a refusal did not also clear its output.
  std::function<int32_t()> call;
  std::string line;     // the whole console line, without its newline
  bool nonZero = true;  // grid functions refuse through GuiProcessMessage and still return 0
};

// Runs one case between two observations of the same state. Stderr is captured around the call
// alone, so output from taking snapshots cannot mix with the expected line.
void ExpectRefusal(const Refusal& c, const std::function<Pixels()>& snapshot) {
  SCOPED_TRACE(c.what);
  const Pixels before = snapshot();
  const int32_t gridsBefore = GfxGridCount();
  testing::internal::CaptureStderr();
  const int32_t result = c.call();
  const std::string written = testing::internal::GetCapturedStderr();
  if (c.nonZero) {
    EXPECT_NE(result, 0);
  } else {
    EXPECT_EQ(result, 0);
  }
  // Compares the entire output, so a second line, a missing newline or silence fails just as a
  // wrong text does.
  EXPECT_EQ(written, c.line + "\n");
  // Catches a grid that was made and then abandoned, which the returned number alone would not
  // reveal.
  EXPECT_EQ(GfxGridCount(), gridsBefore) << "a grid was left behind";
  EXPECT_TRUE(snapshot() == before) << "something was drawn";
}

TEST_F(BadArguments, EveryRefusalWritesOneLineAndChangesNothing) {
  // Window and grid numbers are handed out at run time, so the expected lines are built from them
  // instead of being written out.
  const std::string w = std::to_string(window);
  const int32_t setText = Msg("SetTextString");
  const int32_t resize = Msg("Resize");  // through a grid function, which returns 0
  MessageFuncArray func;
  MessageSubArray sub;
  // Starts at a value other than 0, so finding 0 afterwards proves that the refused registration
  // wrote it.
  int32_t registered = 77;

  // The slot starts at 55 and a refusal must set it to 0. If the call returns an error but leaves
  // 55 in place, this returns 0 and the nonzero check in ExpectRefusal fails.
  auto createGrid = [](int32_t gridType, int32_t x, int32_t y, int32_t width, int32_t height,
                       int32_t inWindow, int32_t above) {
    Slot grid = 55, sx = x, sy = y, sw = width, sh = height;
    const int32_t result =
        GuiCreateGrid(grid, gridType, sx, sy, sw, sh, inWindow, above, PlainGrid);
    return grid.number == 0 ? result : 0;
  };
  // Same scheme as createGrid: an error counts only if the window number was also reset from 55 to
  // 0.
  auto createWindow = [](int32_t width, int32_t height) {
    Slot made = 55, message = Msg("WindowCreate"), x = 0, y = 0, sw = width, sh = height, type = 0,
         display;
    const int32_t result = GuiWindow(made, message, x, y, sw, sh, type, display);
    return made.number == 0 ? result : 0;
  };
  // The grid to register travels in v0 and the window in the first slot.
  auto registerGrid = [](int32_t inWindow, int32_t grid) {
    Slot target = inWindow, message = Msg("WindowRegister"), g = grid, v1, v2, v3, r0, title = "t";
    return GuiWindow(target, message, g, v1, v2, v3, r0, title);
  };
  // Calls the label's function directly with a raw message number, so the line comes from
  // GuiProcessMessage and not from GuiSendMessage.
  auto toLabel = [](int32_t message) {
    Slot g = label, m = message, v0, v1, v2, v3, r0, r1 = "text";
    return GuiLabel(g, m, v0, v1, v2, v3, r0, r1);
  };
  // Calls GuiResize itself, whose error result is visible here; the same refusal reached by a
  // Resize message through a grid function returns 0. A width and height of 0 keep the current
  // size, which is why the expected lines for pure moves say 100 x 40.
  auto resizeLabel = [](int32_t x, int32_t y, int32_t width, int32_t height) {
    Slot g = label, m = Msg("Resize"), v0 = x, v1 = y, v2 = width, v3 = height, r0, r1;
    return GuiResize(g, m, v0, v1, v2, v3, r0, r1);
  };
  // Works for any function with the common slot signature. The other arguments are ordinary
  // values, leaving the grid number as the thing to refuse.
  auto onGrid = [](SlotFunction function, int32_t grid) {
    Slot g = grid, m, v0 = 1, v1 = 1, v2 = 1, v3 = 1, r0, r1 = "text";
    return function(g, m, v0, v1, v2, v3, r0, r1);
  };

  const std::string makeGrid = "GuiCreateGrid() : error ::: ";
  const std::string makeWindow = "GuiWindow() : error ::: cannot create a window of ";
  // Cases that omit the last field expect a nonzero result. The lambdas capture locals by
  // reference, which holds because they are run before this test returns.
  const Refusal cases[] = {
      {"grid type with an empty name",
       [&] {
         // The comparison becomes 1 only when the call failed and also cleared the number;
         // otherwise it is 0 and the case fails.
         return GuiRegisterGridType(registered, "", PlainGrid, func, sub) != 0 && registered == 0;
       },
       "GuiRegisterGridType() : error ::: cannot register grid type \"\""},
      {"property of the most negative grid type",
       [] { return GuiSetGridTypeProperty(INT32_MIN, "border", 1); },
       "GuiSetGridTypeProperty() : error ::: bad grid type -2147483648"},
      {"property with a very long name",
       [] { return GuiSetGridTypeProperty(plainType, std::string(100000, 'x'), 1); },
       "GuiSetGridTypeProperty() : error ::: unknown property \"" + std::string(100000, 'x') +
           "\""},
      {"grid of 100000 x 100000",
       [&] { return createGrid(plainType, 0, 0, 100000, 100000, window, 0); },
       makeGrid + "cannot create a grid in window " + w},
      {"grid of INT32_MAX x 1",
       [&] { return createGrid(plainType, 0, 0, INT32_MAX, 1, window, 0); },
       makeGrid + "cannot create a grid in window " + w},
      {"grid of INT32_MIN x INT32_MIN",
       [&] { return createGrid(plainType, 0, 0, INT32_MIN, INT32_MIN, window, 0); },
       makeGrid + "bad size -2147483648 x -2147483648"},
      {"grid far away in the window",
       [&] { return createGrid(plainType, 1 << 25, 0, 10, 10, window, 0); },
       makeGrid + "cannot create a grid in window " + w},
      {"kid whose position overflows past its parent",
       [&] { return createGrid(plainType, INT32_MAX, INT32_MIN, 10, 10, window, label.number); },
       makeGrid + "position out of range"},
      {"grid of grid type -1", [&] { return createGrid(-1, 0, 0, 10, 10, window, 0); },
       makeGrid + "bad grid type -1"},
      {"grid in window INT32_MIN",
       [&] { return createGrid(plainType, 0, 0, 10, 10, INT32_MIN, 0); },
       makeGrid + "cannot create a grid in window -2147483648"},
      {"kid of a grid in another window",
       [&] { return createGrid(plainType, 0, 0, 10, 10, window, gridOfOtherWindow); },
       makeGrid + "bad parent grid " + std::to_string(gridOfOtherWindow)},
      {"label of 0 x 0",
       [&] {
         // The size is refused inside grid creation, so the line names GuiCreateGrid although the
         // caller used GuiLabel.
         Slot made, create = Msg("Create"), x = 0, y = 0, sw = 0, sh = 0, r0 = window, r1 = 0;
         return GuiLabel(made, create, x, y, sw, sh, r0, r1);
       },
       makeGrid + "bad size 0 x 0"},
      {"label in no window",
       [&] {
         // The size is valid here, so the window number 0 in r0 is what gets refused.
         Slot made, create = Msg("Create"), x = 0, y = 0, sw = 9, sh = 9, r0 = 0, r1 = 0;
         return GuiLabel(made, create, x, y, sw, sh, r0, r1);
       },
       makeGrid + "cannot create a grid in window 0"},
      {"message 0 to the label", [&] { return toLabel(0); },
       "GuiProcessMessage() : error ::: bad message number 0", false},
      {"message INT32_MIN to the label", [&] { return toLabel(INT32_MIN); },
       "GuiProcessMessage() : error ::: bad message number -2147483648", false},
      {"message to grid INT32_MIN",
       [&] { return GuiSendMessage(INT32_MIN, setText, 0, 0, 0, 0, 0, "x"); },
       "GuiSendMessage() : error ::: bad grid number -2147483648"},
      {"message to grid INT32_MAX",
       [&] { return GuiSendMessage(INT32_MAX, setText, 0, 0, 0, 0, 0, "x"); },
       "GuiSendMessage() : error ::: bad grid number 2147483647"},
      {"report from grid 0", [&] { return onGrid(GuiCallback, 0); },
       "GuiCallback() : error ::: bad grid number 0"},
      {"Initialize for grid -1", [&] { return onGrid(GuiInitialize, -1); },
       "GuiCallback() : error ::: bad grid number -1"},
      {"text lines for grid 0", [&] { return onGrid(GuiSetTextArray, 0); },
       "GuiSetTextArray() : error ::: bad grid number 0"},
      {"text string asked of grid 0", [&] { return onGrid(GuiGetTextString, 0); },
       "GuiGetTextString() : error ::: bad grid number 0"},
      {"colours for grid 0", [&] { return onGrid(GuiSetColorExtra, 0); },
       "GuiSetColorExtra() : error ::: bad grid number 0"},
      {"callback for grid 0", [&] { return onGrid(GuiSetCallback, 0); },
       "GuiSetCallback() : error ::: bad grid number 0"},
      {"name for grid 0", [&] { return onGrid(GuiSetGridName, 0); },
       "GuiSetGridName() : error ::: bad grid number 0"},
      {"properties for grid 0", [&] { return onGrid(GuiSetGridProperties, 0); },
       "GuiSetGridProperties() : error ::: bad grid number 0"},
      {"texture for grid 0", [&] { return onGrid(GuiSetTexture, 0); },
       "GuiSetTexture() : error ::: bad grid number 0"},
      {"smallest size of grid 0", [&] { return onGrid(GuiGetSmallestSize, 0); },
       "GuiGetSmallestSize() : error ::: bad grid number 0"},
      {"hiding grid 0", [&] { return onGrid(GuiHideWindow, 0); },
       "GuiHideWindow() : error ::: bad grid number 0"},
      {"redrawing grid 0", [&] { return onGrid(GuiRedraw, 0); },
       "GuiRedraw() : error ::: bad grid number 0"},
      {"resizing grid 0", [&] { return onGrid(GuiResize, 0); },
       "GuiResize() : error ::: bad grid number 0"},
      {"resizing the label to 100000 x 100000", [&] { return resizeLabel(50, 40, 100000, 100000); },
       "GuiResize() : error ::: cannot place grid " + std::to_string(label.number) +
           " at 50, 40 with 100000 x 100000"},
      {"moving the label far away", [&] { return resizeLabel(1 << 25, 40, 0, 0); },
       "GuiResize() : error ::: cannot place grid " + std::to_string(label.number) + " at " +
           std::to_string(1 << 25) + ", 40 with 100 x 40"},
      {"moving the label to INT32_MAX", [&] { return resizeLabel(INT32_MAX, 40, 0, 0); },
       "GuiResize() : error ::: cannot place grid " + std::to_string(label.number) +
           " at 2147483647, 40 with 100 x 40"},
      {"moving a kid of the label past INT32_MAX",
       [&] { return GuiSendMessage(kidOfLabel, resize, INT32_MAX, 0, 0, 0, 0, 0); },
       "GuiResize() : error ::: position out of range", false},
      {"window of 0 x 0", [&] { return createWindow(0, 0); }, makeWindow + "0 x 0"},
      {"window of -5 x 10", [&] { return createWindow(-5, 10); }, makeWindow + "-5 x 10"},
      {"window of 100000 x 100", [&] { return createWindow(100000, 100); },
       makeWindow + "100000 x 100"},
      {"window of INT32_MAX x INT32_MAX", [&] { return createWindow(INT32_MAX, INT32_MAX); },
       makeWindow + "2147483647 x 2147483647"},
      {"registering an unknown grid", [&] { return registerGrid(window, 999999); },
       "GuiWindow() : error ::: bad grid number 999999 for window " + w},
      {"registering another window's grid", [&] { return registerGrid(window, gridOfOtherWindow); },
       "GuiWindow() : error ::: bad grid number " + std::to_string(gridOfOtherWindow) +
           " for window " + w},
  };
  for (const Refusal& c : cases)
    ExpectRefusal(c, [] { return Snapshot(false); });

  // The label still has its own size and place after the refused moves.
  const GridGeometry l = Geometry(label);
  EXPECT_EQ(l.x, 50);
  EXPECT_EQ(l.y, 40);
  EXPECT_EQ(l.width, 100);
  EXPECT_EQ(l.height, 40);
  // The smallest size comes back in v2 and v3. It must still be the 100 x 40 the label was created
  // with, so a refused resize has not altered that either.
  Slot g = label, smallest = Msg("GetSmallestSize"), v0, v1, v2, v3, r0, r1;
  GuiLabel(g, smallest, v0, v1, v2, v3, r0, r1);
  EXPECT_EQ(v2.number, 100);
  EXPECT_EQ(v3.number, 40);
}

// Numbers that name nothing the grid knows: quietly nothing, as for any message it has no use for.
TEST_F(BadArguments, UnknownMessagesAndKidsAreIgnored) {
  // Contrast with the refusals: message numbers 0 and INT32_MIN write a line, but an unknown
  // positive number gives 0 and no output.
  const int32_t setText = Msg("SetTextString");
  struct Case {
    const char* what;
    // With a text message to a parent, r0 selects the kid. The parent has one kid, the label, so 3
    // and INT32_MAX select nothing.
    int32_t grid, message, r0;
  };
  const Case cases[] = {
      {"message beyond every table", label.number, INT32_MAX, 0},
      {"message never registered", label.number, 999999, 0},
      {"message beyond every table for a parent", parent, INT32_MAX, 0},
      {"kid INT32_MAX", parent, setText, INT32_MAX},
      {"kid 3 of a grid with one kid", parent, setText, 3},
  };
  const Pixels before = Snapshot(false);
  const std::string text = LabelText();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::internal::CaptureStderr();
    EXPECT_EQ(GuiSendMessage(c.grid, c.message, 1, 2, 3, 4, c.r0, "not for anyone"), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  }
  EXPECT_TRUE(Snapshot(false) == before);
  // Checks the stored text as well as the pixels, since a misdirected text could be kept without
  // being drawn yet.
  EXPECT_EQ(LabelText(), text);
}

// -- texts --------------------------------------------------------------------------------------

std::vector<std::string> ManyLines(int32_t count, size_t length) {
  std::vector<std::string> lines;
  for (int32_t i = 0; i < count; ++i) {
    std::string line = "line " + std::to_string(i);
    line.resize(std::max(length, line.size()), 'W');
    lines.push_back(line);
  }
  return lines;
}

// Repeats a piece of several bytes, which the string constructor for a single char cannot do. Two
// bytes 50,000 times make 100,000 bytes.
std::string Repeated(const std::string& piece, size_t times) {
  std::string text;
  for (size_t i = 0; i < times; ++i)
    text += piece;
  return text;
}

TEST_F(BadArguments, LabelTextsOfEveryShapeStayInsideTheLabel) {
  struct Case {
    const char* what;
    bool lines;  // SetTextArray, else SetTextString
    std::string text;
    std::vector<std::string> array;
  };
  // The text with a NUL passes its length of 9 explicitly, because a string built from the bare
  // literal would end after the 7 characters before the NUL.
  const Case cases[] = {
      {"empty text", false, "", {}},
      {"100,000 characters", false, std::string(100000, 'W'), {}},
      {"50,000 two-byte characters", false, Repeated("\xc3\xa9", 50000), {}},
      {"bytes that are not UTF-8", false, "\xff\xfe\x80 \xc3 end", {}},
      {"control characters and a NUL", false, std::string("a\tb\nc\rd\0e", 9), {}},
      {"no lines", true, "", {}},
      {"one empty line", true, "", {""}},
      {"10,000 lines", true, "", ManyLines(10000, 0)},
      {"three lines of 100,000 characters", true, "", ManyLines(3, 100000)},
  };
  // Start from an empty label: only the case's own text shows.
  GuiSendMessage(label, Msg("SetTextArray"), 0, 0, 0, 0, 0, Slot());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Taken anew for each case with the label blanked out, since the text may change pixels inside
    // the label but nowhere else.
    const Pixels before = Snapshot(true);
    Slot r1;
    if (c.lines) {
      r1.lines = c.array;
    } else {
      r1.text = c.text;
    }
    // A copy made before sending, so that any change to the caller's slot during the call shows up
    // in the comparisons below.
    const Slot sent = r1;
    testing::internal::CaptureStderr();
    EXPECT_EQ(
        GuiSendMessage(label, Msg(c.lines ? "SetTextArray" : "SetTextString"), 0, 0, 0, 0, 0, r1),
        0);
    // Redrawing from the parent gives the text a second chance to spill, beyond the drawing done
    // when it was set.
    EXPECT_EQ(GuiSendMessage(parent, Msg("Redraw"), 0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(r1.text, sent.text);
    EXPECT_EQ(r1.lines, sent.lines);
    EXPECT_TRUE(Snapshot(true) == before) << "drawn outside the label";
    if (!c.lines) {
      // Compares every byte, including the NUL and the invalid UTF-8, so the label may not shorten
      // or repair the text. Line arrays have no such check, as GetTextString answers with the text
      // string.
      EXPECT_EQ(LabelText(), c.text) << "the label keeps the text as it came";
    }
    // Back to no text of this kind for the next case.
    GuiSendMessage(label, Msg(c.lines ? "SetTextArray" : "SetTextString"), 0, 0, 0, 0, 0, Slot());
  }

  // The label still draws an ordinary text afterwards.
  GuiSendMessage(label, Msg("SetTextString"), 0, 0, 0, 0, 0, "Game is a draw.");
  // Only the width and height are used here: PixelAt is given the label itself, so positions count
  // from the label's own corner.
  const GridGeometry l = Geometry(label);
  int32_t dark = 0;
  for (int32_t y = 0; y < l.height; ++y) {
    for (int32_t x = 0; x < l.width; ++x)
      dark += PixelAt(label.number, x, y) == GfxColourToPixel(0);
  }
  // The label has 4,000 pixels. Asking for more than 10 in colour 0 shows that text was drawn
  // without depending on the exact shapes of a font.
  EXPECT_GT(dark, 10);
}

TEST_F(BadArguments, OtherTextsOfEverySizeAreTakenAsTheyCome) {
  const std::string huge(100000, 'n');
  // An empty title, a very long one and two bytes that are not valid UTF-8; each must be accepted
  // with result 0.
  for (const std::string& title : {std::string(), huge, std::string("\xff\xfe", 2)}) {
    EXPECT_EQ(ChangeWindowCaption(window, title), 0);
  }

  for (const std::string& name : {std::string(), huge}) {
    // Sets and reads the name through the grid function directly. The name goes in and comes out
    // in the last slot, and must return at full length.
    Slot g = parent, set = Msg("SetGridName"), v0, v1, v2, v3, r0, r1 = name;
    EXPECT_EQ(PlainGrid(g, set, v0, v1, v2, v3, r0, r1), 0);
    Slot get = Msg("GetGridName"), answer;
    EXPECT_EQ(PlainGrid(g, get, v0, v1, v2, v3, r0, answer), 0);
    EXPECT_EQ(answer.text, name);
  }

  int32_t message = 0;
  int32_t again = 0;
  // The number given by the GUI side must be the one the graphics library finds for the same name,
  // so a 100,000-character name may not be cut on either path.
  EXPECT_EQ(DefineMessageName(huge, message), 0);
  EXPECT_EQ(GfxMessageNameToNumber(huge, again), 0);
  EXPECT_EQ(again, message);
  // Message numbers have to be positive, as 0 is refused as a bad message number.
  EXPECT_GT(message, 0);

  // The font service may refuse these, but whatever comes back is a whole mask.
  for (const std::string& line : {std::string(), huge, std::string("\xff\xfe", 2)}) {
    backend::TextMask mask;
    // The result is left unchecked because a refusal is allowed; what matters is that the mask's
    // size and its data agree.
    GfxTextLine(line, 15, mask);
    // One coverage entry per pixel, and none when width or height is 0. Both factors are widened
    // before multiplying, so a very wide line cannot overflow int32_t in the product.
    EXPECT_EQ(mask.coverage.size(),
              static_cast<size_t>(mask.width) * static_cast<size_t>(mask.height));
  }
}

}  // namespace
