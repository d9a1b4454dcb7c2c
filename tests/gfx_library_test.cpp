// The graphics library's start and close, the display metrics, colour numbers and text lines.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "platform/gfx/gfx.h"
#include "platform/gfx/gfx_toolkit.h"
#include "tests/support/child_checks.h"
#include "tests/support/gfx_probe.h"
#include "tests/support/platform_fixture.h"

namespace {

// Checks how colour numbers turn into pixels, what repeated starts and closes of the graphics
// library do, and what the display metrics report. Tests that need the running library share one
// start through StartPlatformOnce, so a close in this process would take it away from later tests.
// The closing and the failing start therefore run inside EXPECT_EXIT, and their outcome comes back
// as an exit status.
int32_t NoMessages(Slot&, Slot&, Slot&, Slot&, Slot&, Slot&, Slot&, Slot&) {
  return 0;
}

TEST(GfxColour, ColourNumbersBecomePixels) {
  struct Case {
    int32_t colour;
    uint32_t pixel;
  };
  // The low byte decides. When it is zero, the upper 24 bits are the RGB value, so 0x12345600
  // gives 0x123456; otherwise the upper bits do not count, and 0x12345604 gives the same blue as
  // 4.
  const Case cases[] = {
      {0, 0xFF000000u},          {4, 0xFF0000FFu},
      {20, 0xFF00FF00u},         {124, 0xFFFFFFFFu},
      {93, 0xFFC0C0C0u},         {62, 0xFF808080u},
      {120, 0xFFFFFF00u},        {1, 0xFF000040u},
      {31, 0xFF404040u},         {125, 0xFFFFFFFFu},
      {255, 0xFFFFFFFFu},        {0x12345600, 0xFF123456u},
      {0x7FFFFF00, 0xFF7FFFFFu}, {static_cast<int32_t>(0xFFFFFF00u), 0xFFFFFFFFu},
      {0x12345604, 0xFF0000FFu}, {-1, 0xFFFFFFFFu},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GfxColourToPixel(c.colour), c.pixel) << c.colour;
}

TEST(GfxLibrary, StartTwiceChangesNothing) {
  StartPlatformOnce();
  int32_t last = 0, window = 0, again = 0;
  // A new name takes the highest number, so LastMessage must still report it after the second
  // start.
  ASSERT_EQ(DefineMessageName("GfxLibraryTestMessage", last), 0);
  ASSERT_EQ(OpenWindow(window, 0, 0, 0, 30, 30, NoMessages, ""), 0);
  GfxLibraryStart();
  EXPECT_TRUE(GfxLibraryStarted());
  EXPECT_EQ(GfxMessageNameToNumber("LastMessage", again), 0);
  EXPECT_EQ(again, last) << "a second start registers nothing anew";
  EXPECT_EQ(ChangeWindowCaption(window, "still here"), 0);
}

TEST(GfxLibrary, DisplayMetricsOfTheDefaultDisplay) {
  StartPlatformOnce();
  int32_t width = -1, height = -1, border = -1, title = -1;
  ASSERT_EQ(QueryDisplayMetrics("", width, height, border, title), 0);
  EXPECT_GT(width, 0);
  EXPECT_GT(height, 0);
  EXPECT_GE(border, 0);
  EXPECT_GE(title, 0);
}

// A line of text the desktop draws comes back as coverage; a bad size asks nothing of it and
// says nothing.
TEST(GfxTextLine, ALineOrAQuietRefusalOfABadSize) {
  StartPlatformOnce();
  backend::TextMask mask;
  testing::internal::CaptureStderr();
  ASSERT_TRUE(GfxTextLine("Game is a draw.", 15, mask));
  EXPECT_GT(mask.width, 0);
  EXPECT_FALSE(GfxTextLine("Game is a draw.", 0, mask));
  EXPECT_TRUE(mask.coverage.empty());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

#if defined(_WIN32)
// The Win32 desktop's refusal gives the same one line as the SDL backend's failures, once.
// (The desktop draws no text above 4096 pixels.)
TEST(GfxTextLine, ARefusalIsSaidOnceWhateverTheBackend) {
  StartPlatformOnce();
  backend::TextMask mask;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(GfxTextLine("Game is a draw.", 5000, mask));
  EXPECT_FALSE(GfxTextLine("White wins", 5000, mask));
  EXPECT_TRUE(mask.coverage.empty());
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Tavorin: no font for label text (no text at a size of 5000 pixels)\n");
}
#endif

// Close releases the windows; a second close and every operation after it are harmless.
void CloseTwiceLeavesNothingUsable() {
  StartPlatformOnce();
  int32_t window = 0, grid = 0;
  ASSERT_EQ(OpenWindow(window, 0, 0, 0, 30, 30, NoMessages, ""), 0);
  ASSERT_EQ(MakeGrid(grid, kGridTypeCoordinate, 0, 0, 30, 30, window, 0, nullptr), 0);
  GfxLibraryClose();
  GfxLibraryClose();
  EXPECT_FALSE(GfxLibraryStarted());
  EXPECT_EQ(PaintGridBackground(grid, 4), -1);
  EXPECT_EQ(GfxErrorNumber(), kGfxErrorNotStarted);
  EXPECT_EQ(GfxDisplayWindow(window), -1);
  int32_t width = 5, height = 5, border = 5, title = 5;
  EXPECT_EQ(QueryDisplayMetrics("", width, height, border, title), -1);
  EXPECT_EQ(width, 0);
  EXPECT_EQ(title, 0);
  EXPECT_EQ(GfxPendingMessages(), -1);
}

TEST(GfxLibraryDeathTest, CloseIsIdempotent) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(RunInChild(CloseTwiceLeavesNothingUsable), testing::ExitedWithCode(0), "");
}

#if !defined(_WIN32)
// Without a desktop the start writes one line and ends the process with a failure status.
// (The SDL backend's video driver is chosen through the environment.)
TEST(GfxLibraryDeathTest, StartWithoutADisplayEndsTheProcess) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
        GfxLibraryStart();
        std::exit(0);
      },
      testing::ExitedWithCode(1), ".+");
}
#endif

}  // namespace
