// The text label: creation through "Create", how it draws its text string and text lines, its
// "Redrawn" report, and its text in the platform's own font when the desktop cannot draw it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/gfx/gfx.h"
#include "platform/gfx/gfx_toolkit.h"
#include "platform/gui/gui.h"
#include "platform/gui/gui_builtin_font.h"
#include "platform/rt/array.h"
#include "tests/support/gfx_probe.h"
#include "tests/support/platform_fixture.h"
#include "tests/support/platform_lookups.h"

namespace {

// A pixel is dark only when all three low bytes are below 96; the top byte is ignored. The tests
// rely on the label's background and border colours lying above that, so that only text makes
// bands.
bool Dark(uint32_t pixel) {
  return ((pixel >> 16) & 0xFF) < 96 && ((pixel >> 8) & 0xFF) < 96 && (pixel & 0xFF) < 96;
}

struct Band {
  int32_t top, bottom, left, right;  // inclusive
};

// Rows of dark pixels grouped into bands of adjacent rows, each with its extent.
std::vector<Band> DarkBands(int32_t grid) {
  GridGeometry geometry;
  // An EXPECT and not an ASSERT, because ASSERT needs a function that returns void; the same holds
  // for the other helpers that return a value.
  EXPECT_EQ(GfxGridGeometry(grid, geometry), 0);
  std::vector<Band> bands;
  bool previous = false;
  for (int32_t y = 0; y < geometry.height; ++y) {
    // -1 marks a row in which no dark pixel was found.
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
    // A dark row after a light one opens a band, and directly following dark rows widen it. Dark
    // rows 30 to 40 and 50 to 60 give two bands. One line of text is therefore one band only while
    // no light row runs through its whole width.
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

// The two lines the game shows at a draw.
StringArray DrawLines() {
  StringArray lines;
  // The 1 is the highest index and not the count: elements 0 and 1 are both filled below.
  DimArray(lines, 1);
  lines[0] = "No Five-in-a-row possible.";
  lines[1] = "Game is a draw.";
  return lines;
}

// Makes a 320 x 100 window and shows it at once, because a label in a hidden window does not draw
// and the pixel checks would find nothing.
int32_t NewWindow() {
  Slot window, message = Msg("WindowCreate"), x = 80, y = 80, w = 320, h = 100, type = 0, display;
  EXPECT_EQ(GuiWindow(window, message, x, y, w, h, type, display), 0);
  EXPECT_EQ(GfxDisplayWindow(window.number), 0);
  return window.number;
}

// Makes a label directly in the window, with no parent grid. The default 300 x 80 is what the
// centring checks count on: they use 300 as the width and 79 as the last row.
int32_t NewLabel(int32_t window, int32_t width = 300, int32_t height = 80) {
  Slot label, create = Msg("Create"), x = 10, y = 10, w = width, h = height, r0 = window,
              parent = 0;
  EXPECT_EQ(GuiLabel(label, create, x, y, w, h, r0, parent), 0);
  EXPECT_NE(label.number, 0);
  return label.number;
}

// `right` is inclusive, hence the extra 1: a band from 60 to 239 in a width of 300 leaves 60
// pixels on both sides. A difference of up to three pixels passes.
void ExpectLineCentredAcross(const Band& band, int32_t width) {
  const int32_t leftMargin = band.left;
  const int32_t rightMargin = width - 1 - band.right;
  EXPECT_LE(std::abs(leftMargin - rightMargin), 3) << leftMargin << " and " << rightMargin;
}

// Shared with the callback, which is a plain function and cannot capture anything. A test must set
// `reportingLabel` and reset the two counters before the message it wants to measure.
int32_t reportingLabel = 0;
int32_t redrawnReports = 0;
int32_t darkAtReport = 0;
// The reported message arrives in `r1`. On "Redrawn" the callback reads the label's pixels while
// the report is still being made, so `darkAtReport` shows what had been drawn by then and not what
// was drawn later.
int32_t CountingCallback(Slot& grid, Slot& message, Slot& v0, Slot& v1, Slot& v2, Slot& v3,
                         Slot& r0, Slot& r1) {
  if (r1.number == Msg("Redrawn")) {
    ++redrawnReports;
    darkAtReport = static_cast<int32_t>(DarkBands(reportingLabel).size());
  }
  return 0;
}

class GuiLabelTest : public ::testing::Test {
 protected:
  // Only tests of this fixture start the platform here. The test of broken environments at the end
  // does without the fixture, since its platform has to start inside the child process.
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
  EXPECT_EQ(PixelAt(label, 20, 0), GfxColourToPixel(124));
  EXPECT_EQ(PixelAt(label, 0, 10), GfxColourToPixel(124));
  EXPECT_EQ(PixelAt(label, 20, 19), GfxColourToPixel(62));
  EXPECT_EQ(PixelAt(label, 39, 10), GfxColourToPixel(62));
  // With no text set nothing may count as dark, borders included; the band counts of the other
  // tests depend on this.
  EXPECT_TRUE(DarkBands(label).empty());

  // "Create" with no size makes nothing.
  Slot none = 77, create = Msg("Create"), x = 0, y = 0, w = 0, h = 10, r0 = window, parent;
  // The complaint is expected, so it is captured and checked instead of landing in the test's
  // output.
  testing::internal::CaptureStderr();
  GuiLabel(none, create, x, y, w, h, r0, parent);
  EXPECT_NE(testing::internal::GetCapturedStderr(), "");
  // The slot started at 77, so the zero must have been written by the call.
  EXPECT_EQ(none.number, 0);
}

TEST_F(GuiLabelTest, TextStringDrawsOneLineCentredBothWays) {
  const int32_t label = NewLabel(NewWindow());
  GuiSendMessage(label, Msg("SetTextString"), 0, 0, 0, 0, 0, "White wins with Five-in-a-row.");
  std::vector<Band> bands = DarkBands(label);
  ASSERT_EQ(bands.size(), 1u);
  ExpectLineCentredAcross(bands[0], 300);
  // The label is 80 high, so its last row is 79. The tolerance is wider than the one across,
  // because a band measures ink and not the height of the font's line.
  EXPECT_LE(std::abs(bands[0].top - (79 - bands[0].bottom)), 6) << "not centred top to bottom";
  EXPECT_GT(bands[0].right - bands[0].left, 100) << "too narrow for the text";
  // Row 3 lies inside the one-pixel border and above the text.
  EXPECT_EQ(PixelAt(label, 150, 3), GfxColourToPixel(93)) << "background around the text";
}

TEST_F(GuiLabelTest, TextLinesDrawOneUnderTheOtherWithTheBlockCentred) {
  const int32_t label = NewLabel(NewWindow());
  StringArray lines = DrawLines();
  GuiSendMessage(label, Msg("SetTextArray"), 0, 0, 0, 0, 0, lines);
  std::vector<Band> bands = DarkBands(label);
  ASSERT_EQ(bands.size(), 2u);
  ExpectLineCentredAcross(bands[0], 300);
  ExpectLineCentredAcross(bands[1], 300);
  // The first line is the longer text, so the wider band on top shows that the lines kept their
  // order.
  EXPECT_GT(bands[0].right - bands[0].left, bands[1].right - bands[1].left);
  // The block runs from the top of the first band to the bottom of the second; the space above it
  // is compared with the space below it.
  EXPECT_LE(std::abs(bands[0].top - (79 - bands[1].bottom)), 6) << "block not centred";
  // Handing the lines to the label must leave the caller's array as it was.
  EXPECT_EQ(lines[0], "No Five-in-a-row possible.");

  // The text string comes first, above the lines.
  GuiSendMessage(label, Msg("SetTextString"), 0, 0, 0, 0, 0, "Above");
  bands = DarkBands(label);
  ASSERT_EQ(bands.size(), 3u);
  // "Above" is shorter than "Game is a draw.", the last line. Had the string been drawn below the
  // lines, the longest text would be in the first band and this would fail.
  EXPECT_LT(bands[0].right - bands[0].left, bands[2].right - bands[2].left);

  // Emptying both leaves the plain label.
  GuiSendMessage(label, Msg("SetTextString"), 0, 0, 0, 0, 0, "");
  // An empty slot in place of an array takes the lines away.
  GuiSendMessage(label, Msg("SetTextArray"), 0, 0, 0, 0, 0, Slot());
  EXPECT_TRUE(DarkBands(label).empty());
}

TEST_F(GuiLabelTest, TextChangesAreCopiesAndRedrawAtOnce) {
  const int32_t label = NewLabel(NewWindow());
  Slot g = label, message = Msg("SetTextString"), v0, v1, v2, v3, r0, text = "Short";
  // The message function is called directly with named slots, so that the test can look at its own
  // `text` slot afterwards.
  GuiLabel(g, message, v0, v1, v2, v3, r0, text);
  EXPECT_EQ(text.text, "Short");
  // No "Redraw" is sent between setting the text and reading the pixels, so the drawing must have
  // happened within "SetTextString" itself.
  std::vector<Band> shortText = DarkBands(label);
  text.text = "A rather longer text than before";
  EXPECT_EQ(DarkBands(label)[0].left, shortText[0].left) << "the label shares the caller's text";

  Slot getText = Msg("GetTextString"), answer;
  GuiLabel(g, getText, v0, v1, v2, v3, r0, answer);
  // The caller's slot holds the longer text by now, so "Short" can only come from a copy the label
  // keeps.
  EXPECT_EQ(answer.text, "Short");
}

// A label in a hidden window keeps its text and draws it when the window is shown: nothing,
// the font above all, is loaded for a window nobody sees yet.
TEST_F(GuiLabelTest, AHiddenLabelDrawsWhenItsWindowIsShown) {
  const int32_t window = NewWindow();
  // `NewWindow` shows its window, so it has to be hidden before the label is made.
  ASSERT_EQ(GfxHideWindow(window), 0);
  const int32_t label = NewLabel(window);
  // Colour 124 serves as a marker: any drawing by the label would put its background or text over
  // the centre pixel checked below.
  GfxFillPixels(label, 124, 0, 0, 300, 80);
  GuiSendMessage(label, Msg("SetTextString"), 0, 0, 0, 0, 0, "Hidden");
  EXPECT_EQ(PixelAt(label, 150, 40), GfxColourToPixel(124)) << "drawn while hidden";
  // Sent to the label and not to the window: the message finds the window through the grid it is
  // sent to.
  GuiSendMessage(label, Msg("ShowWindow"), 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(DarkBands(label).size(), 1u);
}

TEST_F(GuiLabelTest, RedrawnIsReportedOnceAfterTheDrawing) {
  const int32_t label = NewLabel(NewWindow());
  GuiSendMessage(label, Msg("SetTextString"), 0, 0, 0, 0, 0, "Reported");
  reportingLabel = label;
  GuiSendMessage(label, Msg("SetCallback"), label, Slot(CountingCallback), -1, -1, 1, 0);
  // Wipes the text with a colour that is not dark, so that a band seen during the report can only
  // come from the redraw under test.
  GfxFillPixels(label, 124, 0, 0, 300, 80);
  // Reset as late as possible, so that reports made during the preparation do not count.
  redrawnReports = 0;
  darkAtReport = 0;
  Slot g = label, redraw = Msg("Redraw"), v0, v1, v2, v3, r0, r1;
  GuiLabel(g, redraw, v0, v1, v2, v3, r0, r1);
  EXPECT_EQ(redrawnReports, 1);
  // One line of text is one band; 0 would mean that the report came while the label was still
  // wiped.
  EXPECT_EQ(darkAtReport, 1) << "reported before the text was drawn";
}

TEST_F(GuiLabelTest, LabelMessagesForAKidGoToTheKid) {
  const int32_t window = NewWindow();
  const int32_t outer = NewLabel(window);
  Slot inner, create = Msg("Create"), x = 5, y = 5, w = 50, h = 20, r0 = window, parent = outer;
  ASSERT_EQ(GuiLabel(inner, create, x, y, w, h, r0, parent), 0);
  // The 1 in the `r0` place addresses the first kid, so the text goes to `inner` although the
  // message is sent to `outer`.
  GuiSendMessage(outer, Msg("SetTextString"), 0, 0, 0, 0, 1, "Inner");
  Slot g = inner.number, ask = Msg("GetTextString"), v0, v1, v2, v3, k, answer;
  GuiLabel(g, ask, v0, v1, v2, v3, k, answer);
  EXPECT_EQ(answer.text, "Inner");
  g = outer;
  // The slot still holds "Inner" from the first question, which must not be mistaken for the outer
  // label's answer.
  answer.Clear();
  GuiLabel(g, ask, v0, v1, v2, v3, k, answer);
  EXPECT_EQ(answer.text, "");
}

TEST_F(GuiLabelTest, TheBuiltinFontHasAGlyphOfItsOwnForEveryPrintableCharacter) {
  std::vector<std::vector<uint8_t>> seen;
  // Starts after the space, which has no ink. The loop ends with `c` at 127, which still fits a
  // signed char.
  for (char c = '!'; c <= '~'; ++c) {
    backend::TextMask mask;
    gui::BuiltinTextLine(std::string(1, c), 15, mask);
    ASSERT_EQ(mask.coverage.size(), static_cast<size_t>(mask.width) * mask.height) << c;
    EXPECT_EQ(mask.height, 20) << "a line at 15 pixels is drawn at twice the glyphs' size";
    EXPECT_TRUE(std::any_of(mask.coverage.begin(), mask.coverage.end(),
                            [](uint8_t coverage) { return coverage == 255; }))
        << "no ink for " << c;
    // Compares the picture with those of all characters before it, so each pair is compared once.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), mask.coverage), 0) << c << " looks like another";
    seen.push_back(mask.coverage);
  }

  // Outside printable ASCII a character, one UTF-8 sequence, shows as '?'.
  backend::TextMask question;
  backend::TextMask accented;
  gui::BuiltinTextLine("a?b", 15, question);
  gui::BuiltinTextLine("a\u00E9b", 15, accented);  // UTF-8: two bytes for the accented e
  EXPECT_EQ(accented.coverage, question.coverage);
}

#if !defined(_WIN32)
// The label's lines drawn in the platform's own font: each covered pixel in the label's text
// colour and every other pixel not dark, the block of lines centred as the label centres it.
// Returns how many pixels differ.
int32_t BuiltinMismatches(int32_t label, const std::vector<std::string>& lines) {
  const GridGeometry geometry = Geometry(label);
  std::vector<backend::TextMask> masks(lines.size());
  int32_t blockHeight = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    // All lines are drawn before any is placed, because the top of the first depends on the height
    // of the whole block.
    gui::BuiltinTextLine(lines[i], 15, masks[i]);
    blockHeight += masks[i].height;
  }
  std::vector<bool> covered(static_cast<size_t>(geometry.width) * geometry.height, false);
  // In a label 68 high, one line of 20 starts at row 24, and two lines, 40 together, start at row
  // 14.
  int32_t top = (geometry.height - blockHeight) / 2;
  for (const backend::TextMask& mask : masks) {
    const int32_t left = (geometry.width - mask.width) / 2;
    for (int32_t y = 0; y < mask.height; ++y)
      for (int32_t x = 0; x < mask.width; ++x)
        if (mask.coverage[static_cast<size_t>(y) * mask.width + x] != 0 && left + x >= 0 &&
            left + x < geometry.width && top + y >= 0 && top + y < geometry.height) {
          // Parts of a line that reach past the label are left out, as no pixel of the label could
          // show them.
          covered[static_cast<size_t>(top + y) * geometry.width + left + x] = true;
        }
    top += mask.height;
  }
  int32_t mismatches = 0;
  for (int32_t y = 0; y < geometry.height; ++y)
    for (int32_t x = 0; x < geometry.width; ++x) {
      const uint32_t pixel = PixelAt(label, x, y);
      const bool inked = covered[static_cast<size_t>(y) * geometry.width + x];
      // Inked pixels must match colour 0 exactly. The others need only not be dark, so background
      // and border need no description here.
      mismatches += inked ? pixel != GfxColourToPixel(0) : Dark(pixel);
    }
  return mismatches;
}

// When the desktop cannot draw text the label shows it in the platform's own font, and one
// console line says why, however often the label draws. Each broken environment is set up in
// files and in the environment the test process is started with, since the dynamic loader reads
// its search path at start.
struct BrokenText {
  const char* what;
  const char* fontconfigFile;  // written to a file that FONTCONFIG_FILE names; null: none
  const char* brokenLibrary;   // a file of that name in a directory LD_LIBRARY_PATH names
  const char* line;            // the console's whole output, a regular expression
};

// Each pattern is anchored at both ends and allows one line break, at the end, so a line printed a
// second time on a later draw fails the match.
const BrokenText kBrokenText[] = {
    {"no font", "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n", nullptr,
     "^Tavorin: no font for label text \\(fontconfig found none; install "
     "fonts-dejavu-core\\)\n$"},
    {"a text library that cannot be loaded", nullptr, "libSDL2_ttf-2.0.so.0",
     "^Tavorin: no font for label text \\(cannot load the text library "
     "[^\n]*/libSDL2_ttf-2.0.so.0: file too short\\)\n$"},
    {"a font library that cannot be loaded", nullptr, "libfontconfig.so.1",
     "^Tavorin: no font for label text \\(cannot load the text library "
     "[^\n]*/libfontconfig.so.1: file too short\\)\n$"},
};

// An empty value removes the variable; the test below stores "" for one that was not set.
void SetOrUnset(const char* name, const std::string& value) {
  if (value.empty()) {
    unsetenv(name);
  } else {
    setenv(name, value.c_str(), 1);
  }
}

TEST(GuiLabelBrokenTextDeathTest, TheTextShowsInTheBuiltinFontAfterOneLine) {
  // This style starts the child as a new process, which repeats this body up to the EXPECT_EXIT. A
  // merely forked child would keep the loader's search path from before the change.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const char* savedConfig = std::getenv("FONTCONFIG_FILE");
  const char* savedPath = std::getenv("LD_LIBRARY_PATH");
  // Copied at once, because a later setenv or unsetenv may invalidate the pointers getenv
  // returned.
  const std::string config = savedConfig != nullptr ? savedConfig : "";
  const std::string path = savedPath != nullptr ? savedPath : "";
  for (const BrokenText& broken : kBrokenText) {
    SCOPED_TRACE(broken.what);
    const std::string dir = testing::TempDir() + "gui_label_test_broken_text/";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    if (broken.fontconfigFile != nullptr) {
      std::ofstream(dir + "fonts.conf") << broken.fontconfigFile;
      setenv("FONTCONFIG_FILE", (dir + "fonts.conf").c_str(), 1);
    }
    if (broken.brokenLibrary != nullptr) {
      // These 14 bytes are shorter than an ELF header, hence the "file too short" in the expected
      // line.
      std::ofstream(dir + broken.brokenLibrary) << "not a library\n";
      setenv("LD_LIBRARY_PATH", dir.c_str(), 1);
    }
    // The child draws three times: the string, the same again after "Redraw", and the two lines.
    // It exits with 0 only if no pixel differed and no EXPECT in a helper failed, which the parent
    // would not learn otherwise. The pixel count goes to stdout, because the pattern is matched
    // against stderr; `_Exit` flushes nothing, hence the fflush before it.
    EXPECT_EXIT(
        {
          StartPlatformOnce();
          const int32_t label = NewLabel(NewWindow(), 296, 68);
          const std::string result = "Black wins with Five-in-a-row.";
          GuiSendMessage(label, Msg("SetTextString"), 0, 0, 0, 0, 0, result.c_str());
          int32_t wrong = BuiltinMismatches(label, {result});
          GuiSendMessage(label, Msg("Redraw"), 0, 0, 0, 0, 0, 0);
          wrong += BuiltinMismatches(label, {result});
          const StringArray lines = DrawLines();
          GuiSendMessage(label, Msg("SetTextString"), 0, 0, 0, 0, 0, "");
          GuiSendMessage(label, Msg("SetTextArray"), 0, 0, 0, 0, 0, lines);
          wrong += BuiltinMismatches(label, {lines[0], lines[1]});
          std::printf("%d pixels differ from the built-in font's picture\n", wrong);
          std::fflush(nullptr);
          std::_Exit(wrong == 0 && !::testing::Test::HasFailure() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), broken.line);
    // Restored within the loop, so that the next case breaks only its own part of the environment.
    SetOrUnset("FONTCONFIG_FILE", config);
    SetOrUnset("LD_LIBRARY_PATH", path);
    std::filesystem::remove_all(dir);
  }
}
#endif

}  // namespace
