// The text label: creation through "Create", how it draws its text string and text lines, its
// "Redrawn" report, and its look without a font.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/gfx/gfx.h"
#include "platform/gfx/gfx_toolkit.h"
#include "platform/gui/gui.h"
#include "platform/rt/array.h"
#include "tests/support/platform_fixture.h"
#include "tests/support/platform_lookups.h"

namespace {

// All three colour channels must be below 96, and the top byte is ignored: 0x5F5F5F is dark,
// 0x606060 is not, and neither is 0x00FF00, which has one bright channel.
bool Dark(uint32_t pixel) {
  return ((pixel >> 16) & 0xFF) < 96 && ((pixel >> 8) & 0xFF) < 96 && (pixel & 0xFF) < 96;
}

// A band one row high has top equal to bottom, and its number of rows is bottom - top + 1.
struct Band {
  int32_t top, bottom, left, right;  // inclusive
};

// Rows of dark pixels grouped into bands of adjacent rows, each with its extent.
std::vector<Band> DarkBands(int32_t grid) {
  // For dark rows 10 to 12, a blank row 13 and a dark row 14, the result is two bands, 10 to 12
  // and 14 to 14. A line of text therefore counts as one band only while no blank row runs through
  // it.
  GridGeometry geometry;
  EXPECT_EQ(GfxGridGeometry(grid, geometry), 0);
  std::vector<Band> bands;
  bool previous = false;
  for (int32_t y = 0; y < geometry.height; ++y) {
    // The value -1 marks a row with no dark pixel. As x rises, the first hit is the left end and
    // the last hit is the right end.
    int32_t left = -1, right = -1;
    for (int32_t x = 0; x < geometry.width; ++x) {
      uint32_t pixel = 0;
      GfxReadPixel(grid, x, y, pixel);
      if (Dark(pixel)) {
        if (left < 0) left = x;
        right = x;
      }
    }
    const bool dark = left >= 0;
    // A dark row after a blank one, or the very first row, opens a band; a dark row after a dark
    // one stretches the last band downwards and widens it to cover both extents.
    if (dark && !previous) bands.push_back({y, y, left, right});
    if (dark && previous) {
      Band& band = bands.back();
      band.bottom = y;
      band.left = std::min(band.left, left);
      band.right = std::max(band.right, right);
    }
    previous = dark;
  }
  return bands;
}

int32_t NewWindow() {
  // The window is 320 by 100, so a default label at 10, 10 with size 300 by 80 ends at 310 and 90
  // and lies wholly inside. It is displayed at once because a label in a hidden window does not
  // draw.
  Slot window, message = Msg("WindowCreate"), x = 80, y = 80, w = 320, h = 100, type = 0, display;
  EXPECT_EQ(GuiWindow(window, message, x, y, w, h, type, display), 0);
  EXPECT_EQ(GfxDisplayWindow(window.number), 0);
  return window.number;
}

int32_t NewLabel(int32_t window, int32_t width = 300, int32_t height = 80) {
  // "Create" carries the window in r0 and the parent grid in r1, with 0 for a top grid. The number
  // of the new label comes back in the first slot.
  Slot label, create = Msg("Create"), x = 10, y = 10, w = width, h = height, r0 = window,
              parent = 0;
  EXPECT_EQ(GuiLabel(label, create, x, y, w, h, r0, parent), 0);
  EXPECT_NE(label.number, 0);
  return label.number;
}

// Both margins count the pixels outside the band. In a label 300 wide, a band from 40 to 259 has
// margins of 40 and 299 - 259 = 40. The tolerance of 3 allows for rounding and for letters that do
// not fill their cells.
void ExpectLineCentredAcross(const Band& band, int32_t width) {
  const int32_t leftMargin = band.left;
  const int32_t rightMargin = width - 1 - band.right;
  EXPECT_LE(std::abs(leftMargin - rightMargin), 3) << leftMargin << " and " << rightMargin;
}

// The callback is a plain function with no object of its own, so the label to examine and the
// results pass through these variables. A test has to set reportingLabel and clear the two counts
// before it causes a report.
int32_t reportingLabel = 0;
int32_t redrawnReports = 0;
int32_t darkAtReport = 0;
int32_t CountingCallback(Slot& grid, Slot& message, Slot& v0, Slot& v1, Slot& v2, Slot& v3,
                         Slot& r0, Slot& r1) {
  // The reported message arrives in r1, as the message slot itself holds "Callback". Reading the
  // pixels inside the callback catches the picture at the moment of the report, not at the end of
  // the redraw.
  if (r1.number == Msg("Redrawn")) {
    ++redrawnReports;
    darkAtReport = static_cast<int32_t>(DarkBands(reportingLabel).size());
  }
  return 0;
}

class GuiLabelTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { StartPlatformOnce(); }
};

TEST_F(GuiLabelTest, CreateMakesAGridOfTheLabelTypeWithItsLook) {
  const int32_t window = NewWindow();
  const int32_t label = NewLabel(window, 40, 20);
  EXPECT_EQ(GfxGridFunction(label), GuiLabel);
  GuiSendMessage(label, Msg("Redraw"), 0, 0, 0, 0, 0, 0);
  // Background 93, then the raised one-pixel border: highlight 124 top and left, lowlight 62
  // bottom and right.
  EXPECT_EQ(PixelAt(label, 20, 10), GfxColourToPixel(93));
  // The edge points lie in the middle of each side, so the test does not fix which of the two
  // border colours a corner takes. For this 40 by 20 label the last column is 39 and the last row
  // 19.
  EXPECT_EQ(PixelAt(label, 20, 0), GfxColourToPixel(124));
  EXPECT_EQ(PixelAt(label, 0, 10), GfxColourToPixel(124));
  EXPECT_EQ(PixelAt(label, 20, 19), GfxColourToPixel(62));
  EXPECT_EQ(PixelAt(label, 39, 10), GfxColourToPixel(62));
  // Neither the background nor the border counts as dark, and the other tests rely on this: what
  // DarkBands finds is text alone.
  EXPECT_TRUE(DarkBands(label).empty());

  // "Create" with no size makes nothing.
  Slot none = 77, create = Msg("Create"), x = 0, y = 0, w = 0, h = 10, r0 = window, parent;
  // Some line must be written, but its wording is left open here. The marker 77 has to be replaced
  // by 0.
  testing::internal::CaptureStderr();
  GuiLabel(none, create, x, y, w, h, r0, parent);
  EXPECT_NE(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(none.number, 0);
}

TEST_F(GuiLabelTest, TextStringDrawsOneLineCentredBothWays) {
  const int32_t label = NewLabel(NewWindow());
  GuiSendMessage(label, Msg("SetTextString"), 0, 0, 0, 0, 0, "White wins with Five-in-a-row.");
  std::vector<Band> bands = DarkBands(label);
  // The size is asserted, not just expected, because the lines below index into the vector.
  ASSERT_EQ(bands.size(), 1u);
  ExpectLineCentredAcross(bands[0], 300);
  // The label has rows 0 to 79, so 79 - bottom is the space below. A band from 33 to 45 would
  // leave 33 above and 34 below. The tolerance is wider than across, since letters reach
  // differently far above and below the middle of their line.
  EXPECT_LE(std::abs(bands[0].top - (79 - bands[0].bottom)), 6) << "not centred top to bottom";
  EXPECT_GT(bands[0].right - bands[0].left, 100) << "too narrow for the text";
  EXPECT_EQ(PixelAt(label, 150, 3), GfxColourToPixel(93)) << "background around the text";
}

TEST_F(GuiLabelTest, TextLinesDrawOneUnderTheOtherWithTheBlockCentred) {
  const int32_t label = NewLabel(NewWindow());
  StringArray lines;
  DimArray(lines, 1);
  lines[0] = "No Five-in-a-row possible.";
  lines[1] = "Game is a draw.";
  // No Redraw follows the message: setting the lines has to draw them by itself.
  GuiSendMessage(label, Msg("SetTextArray"), 0, 0, 0, 0, 0, lines);
  std::vector<Band> bands = DarkBands(label);
  ASSERT_EQ(bands.size(), 2u);
  ExpectLineCentredAcross(bands[0], 300);
  ExpectLineCentredAcross(bands[1], 300);
  EXPECT_GT(bands[0].right - bands[0].left, bands[1].right - bands[1].left);
  // The block is measured from the top of the first band to the bottom of the last, so the two
  // lines are centred together and not one by one.
  EXPECT_LE(std::abs(bands[0].top - (79 - bands[1].bottom)), 6) << "block not centred";
  EXPECT_EQ(lines[0], "No Five-in-a-row possible.");

  // The text string comes first, above the lines.
  GuiSendMessage(label, Msg("SetTextString"), 0, 0, 0, 0, 0, "Above");
  // Three bands show that the string and the lines are kept side by side, neither replacing the
  // other. "Above" is narrower than "Game is a draw.", so a narrower first band means that the
  // string is at the top.
  bands = DarkBands(label);
  ASSERT_EQ(bands.size(), 3u);
  EXPECT_LT(bands[0].right - bands[0].left, bands[2].right - bands[2].left);

  // Emptying both leaves the plain label.
  GuiSendMessage(label, Msg("SetTextString"), 0, 0, 0, 0, 0, "");
  // An empty Slot stands for no lines. Both texts have to be emptied, since clearing one leaves
  // the other on display.
  GuiSendMessage(label, Msg("SetTextArray"), 0, 0, 0, 0, 0, Slot());
  EXPECT_TRUE(DarkBands(label).empty());
}

TEST_F(GuiLabelTest, TextChangesAreCopiesAndRedrawAtOnce) {
  const int32_t label = NewLabel(NewWindow());
  Slot g = label, message = Msg("SetTextString"), v0, v1, v2, v3, r0, text = "Short";
  // The label function is called directly, so it works on the caller's own slot and the check
  // below can see whether that slot was altered.
  GuiLabel(g, message, v0, v1, v2, v3, r0, text);
  EXPECT_EQ(text.text, "Short");
  std::vector<Band> shortText = DarkBands(label);
  text.text = "A rather longer text than before";
  // This compares the picture on screen: a longer centred text would begin further left. The
  // stored text is checked separately through GetTextString below.
  EXPECT_EQ(DarkBands(label)[0].left, shortText[0].left) << "the label shares the caller's text";

  Slot getText = Msg("GetTextString"), answer;
  GuiLabel(g, getText, v0, v1, v2, v3, r0, answer);
  EXPECT_EQ(answer.text, "Short");
}

// A label in a hidden window keeps its text and draws it when the window is shown: nothing,
// the font above all, is loaded for a window nobody sees yet.
TEST_F(GuiLabelTest, AHiddenLabelDrawsWhenItsWindowIsShown) {
  const int32_t window = NewWindow();
  ASSERT_EQ(GfxHideWindow(window), 0);
  const int32_t label = NewLabel(window);
  // The fill is a marker. Any drawing by the label would put background or text over the middle
  // pixel, so finding 124 there proves that setting the text drew nothing.
  GfxFillPixels(label, 124, 0, 0, 300, 80);
  GuiSendMessage(label, Msg("SetTextString"), 0, 0, 0, 0, 0, "Hidden");
  EXPECT_EQ(PixelAt(label, 150, 40), GfxColourToPixel(124)) << "drawn while hidden";
  GuiSendMessage(label, Msg("ShowWindow"), 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(DarkBands(label).size(), 1u);
}

TEST_F(GuiLabelTest, RedrawnIsReportedOnceAfterTheDrawing) {
  const int32_t label = NewLabel(NewWindow());
  GuiSendMessage(label, Msg("SetTextString"), 0, 0, 0, 0, 0, "Reported");
  reportingLabel = label;
  // The label is named as its own receiver in v0, with the function in v1. The callback is set
  // after the text, so the redraw caused by the text is not reported.
  GuiSendMessage(label, Msg("SetCallback"), label, Slot(CountingCallback), -1, -1, 1, 0);
  // Wiping the text first means that a dark band seen in the callback can only come from the
  // redraw that follows.
  GfxFillPixels(label, 124, 0, 0, 300, 80);
  redrawnReports = 0;
  darkAtReport = 0;
  Slot g = label, redraw = Msg("Redraw"), v0, v1, v2, v3, r0, r1;
  GuiLabel(g, redraw, v0, v1, v2, v3, r0, r1);
  // A count of 1 rules out a second report from another step of the same redraw.
  EXPECT_EQ(redrawnReports, 1);
  EXPECT_EQ(darkAtReport, 1) << "reported before the text was drawn";
}

TEST_F(GuiLabelTest, LabelMessagesForAKidGoToTheKid) {
  const int32_t window = NewWindow();
  const int32_t outer = NewLabel(window);
  Slot inner, create = Msg("Create"), x = 5, y = 5, w = 50, h = 20, r0 = window, parent = outer;
  ASSERT_EQ(GuiLabel(inner, create, x, y, w, h, r0, parent), 0);
  // The text is sent to the outer label with kid number 1 in r0, so it has to reach the inner one
  // and leave the outer label's text empty.
  GuiSendMessage(outer, Msg("SetTextString"), 0, 0, 0, 0, 1, "Inner");
  Slot g = inner.number, ask = Msg("GetTextString"), v0, v1, v2, v3, k, answer;
  GuiLabel(g, ask, v0, v1, v2, v3, k, answer);
  EXPECT_EQ(answer.text, "Inner");
  g = outer;
  // Clearing drops "Inner" from the slot, so the second answer is not confused with the first.
  answer.Clear();
  GuiLabel(g, ask, v0, v1, v2, v3, k, answer);
  EXPECT_EQ(answer.text, "");
}

#if !defined(_WIN32)
// Without any font the label still draws its background and border. (Fonts come through
// fontconfig, whose configuration the environment names.)
TEST(GuiLabelNoFontDeathTest, BackgroundAndBorderWithoutText) {
  // In this style the test program is started again for the child process, so the platform has not
  // been started by an earlier test and reads the font configuration set below.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child sets the environment before it starts the platform, as a later change could come too
  // late for the font search. It exits with 0 only if background and borders are right, no text
  // shows and no check failed, and its stderr must contain "no font". The second text repeats the
  // attempt after the first has failed. Output is flushed by hand because std::_Exit does not do
  // it.
  EXPECT_EXIT(
      {
        const std::string file = testing::TempDir() + "gui_label_test_no_fonts.conf";
        const char* path = file.c_str();
        if (std::FILE* config = std::fopen(path, "w")) {
          // A configuration that names no font directory leaves fontconfig with nothing to find.
          std::fputs("<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n", config);
          std::fclose(config);
        }
        setenv("FONTCONFIG_FILE", path, 1);
        StartPlatformOnce();
        const int32_t label = NewLabel(NewWindow());
        GuiSendMessage(label, Msg("SetTextString"), 0, 0, 0, 0, 0, "No font");
        GuiSendMessage(label, Msg("SetTextString"), 0, 0, 0, 0, 0, "Still none");
        std::remove(path);
        const bool drawn = PixelAt(label, 150, 40) == GfxColourToPixel(93) &&
                           PixelAt(label, 150, 0) == GfxColourToPixel(124) &&
                           PixelAt(label, 299, 40) == GfxColourToPixel(62) &&
                           DarkBands(label).empty();
        std::fflush(nullptr);
        std::_Exit(drawn && !::testing::Test::HasFailure() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "no font");
}
#endif

}  // namespace
