// The window function of GUI windows: creation, registration of the window's grid, the close
// box and repaint requests, and showing and hiding through a grid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gfx/gfx.h"
#include "platform/gfx/gfx_toolkit.h"
#include "platform/gui/gui.h"
#include "tests/support/default_grid_type.h"
#include "tests/support/desktop_input.h"
#include "tests/support/gfx_probe.h"
#include "tests/support/platform_fixture.h"
#include "tests/support/platform_lookups.h"

namespace {

std::vector<int32_t> reported;  // the reported message of every callback call
// Notes the reported message, which arrives in `r1`, and nothing about the grid it came from.
int32_t RecordingCallback(Slot&, Slot&, Slot&, Slot&, Slot&, Slot&, Slot&, Slot& r1) {
  reported.push_back(r1.number);
  return 0;
}

// A grid type "GuiWindowTestGrid" with the default message functions; size limits as given.
int32_t gridType = 0;
// Hands every message to the default handling under `gridType`, so the type must be registered
// before the first grid of it is made.
int32_t TestGrid(Slot& grid, Slot& message, Slot& v0, Slot& v1, Slot& v2, Slot& v3, Slot& r0,
                 Slot& r1) {
  return GuiProcessMessage(grid, message, v0, v1, v2, v3, r0, r1, gridType);
}

class GuiWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    StartPlatformOnce();
    ASSERT_EQ(RegisterDefaultGridType(gridType, "GuiWindowTestGrid", TestGrid), 0);
    // Smallest and largest size are equal, which fixes the grid at 120 x 60; registering the grid
    // is expected to pass these limits on to the window.
    GuiSetGridTypeProperty(gridType, "minWidth", 120);
    GuiSetGridTypeProperty(gridType, "minHeight", 60);
    GuiSetGridTypeProperty(gridType, "maxWidth", 120);
    GuiSetGridTypeProperty(gridType, "maxHeight", 60);
  }

  // The list is shared by all tests of the file, so each must start with an empty one.
  void SetUp() override { reported.clear(); }

  // A hidden window with a 120 x 60 grid registered and a label kid at 4, 4.
  void MakeWindow() {
    Slot w, create = Msg("WindowCreate"), x = 150, y = 150, width = 300, height = 200, type = 0,
            display;
    // The window starts at 300 x 200, unlike the grid, so that a change of size by the
    // registration can be seen.
    ASSERT_EQ(GuiWindow(w, create, x, y, width, height, type, display), 0);
    window = w.number;
    ASSERT_NE(window, 0);

    Slot g, gx = 0, gy = 0, gw = 120, gh = 60;
    ASSERT_EQ(GuiCreateGrid(g, gridType, gx, gy, gw, gh, window, 0, TestGrid), 0);
    grid = g.number;
    Slot l, lcreate = Msg("Create"), lx = 4, ly = 4, lw = 100, lh = 40, lr0 = window, parent = grid;
    ASSERT_EQ(GuiLabel(l, lcreate, lx, ly, lw, lh, lr0, parent), 0);
    label = l.number;
    // Set before the grid is registered, so whatever the preparation reports may be in the list
    // too; tests that check the list empty it again first.
    GuiSendMessage(grid, Msg("SetCallback"), grid, Slot(RecordingCallback), -1, -1, -1, 0);

    Slot registerGrid = Msg("WindowRegister"), v0 = grid, v1 = -1, v2, v3, r0, title = "Probe";
    ASSERT_EQ(GuiWindow(w, registerGrid, v0, v1, v2, v3, r0, title), 0);
    // The registration answers with the window's number in `r0`.
    EXPECT_EQ(r0.number, window);
  }

  int32_t window = 0, grid = 0, label = 0;
};

TEST_F(GuiWindowTest, CreateMakesAHiddenWindowServedByGuiWindow) {
  MakeWindow();
  EXPECT_FALSE(GfxWindowVisible(window));
  EXPECT_EQ(GfxWindowFunction(window), GuiWindow);

  // The 5 must be overwritten: a width of 0 has to give an error, a message and the number 0.
  Slot w = 5, create = Msg("WindowCreate"), x = 0, y = 0, width = 0, height = 10, type = 0, display;
  testing::internal::CaptureStderr();
  EXPECT_NE(GuiWindow(w, create, x, y, width, height, type, display), 0);
  EXPECT_NE(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(w.number, 0);
}

TEST_F(GuiWindowTest, RegisterSizesTheClientAreaToTheGridAndSetsItsLimits) {
  MakeWindow();
  const test_desktop::WindowFacts facts = test_desktop::Facts(window);
  ASSERT_TRUE(facts.exists);
  // The size as the desktop sees it; the window was made at 300 x 200.
  EXPECT_EQ(facts.width, 120);
  EXPECT_EQ(facts.height, 60);
  EXPECT_EQ(facts.minWidth, 120);
  EXPECT_EQ(facts.minHeight, 60);
  EXPECT_EQ(facts.maxWidth, 120);
  EXPECT_EQ(facts.maxHeight, 60);
  EXPECT_EQ(facts.title, "Probe");

  // A grid of another window cannot be registered.
  Slot w = window, registerGrid = Msg("WindowRegister"), v0 = 999999, v1, v2, v3, r0, title;
  testing::internal::CaptureStderr();
  EXPECT_NE(GuiWindow(w, registerGrid, v0, v1, v2, v3, r0, title), 0);
  EXPECT_NE(testing::internal::GetCapturedStderr(), "");
}

TEST_F(GuiWindowTest, ShowWindowDrawsTheWindowBeforeShowingItAndHideWindowHides) {
  MakeWindow();
  GuiSendMessage(label, Msg("SetTextString"), 0, 0, 0, 0, 0, "Shown");
  // Paints the grid in colour 20, so that 93 at the same place proves it was drawn again.
  GfxFillPixels(grid, 20, 0, 0, 120, 60);
  // Sent to the label here, while the hiding below goes through the grid: both lead to the same
  // window.
  GuiSendMessage(label, Msg("ShowWindow"), 0, 0, 0, 0, 0, 0);
  EXPECT_TRUE(GfxWindowVisible(window));
  EXPECT_EQ(PixelAt(grid, 1, 1), GfxColourToPixel(93)) << "the grid was not drawn";
  EXPECT_EQ(PixelAt(label, 50, 1), GfxColourToPixel(93)) << "the label was not drawn";

  GuiSendMessage(grid, Msg("HideWindow"), 0, 0, 0, 0, 0, 0);
  EXPECT_FALSE(GfxWindowVisible(window));
}

TEST_F(GuiWindowTest, CloseBoxSendsCloseWindowToTheWindowsGrid) {
  MakeWindow();
  GuiSendMessage(grid, Msg("ShowWindow"), 0, 0, 0, 0, 0, 0);
  // Showing the window may have made reports of its own.
  reported.clear();
  test_desktop::CloseBox(window);
  DispatchAll();
  // The whole list is compared, so a second report or another message would fail as well.
  ASSERT_EQ(reported, std::vector<int32_t>{Msg("CloseWindow")});
  EXPECT_TRUE(GfxWindowVisible(window)) << "closing is the owner's business";
  // Hidden again so that no visible window is left behind for the tests that follow.
  GuiSendMessage(grid, Msg("HideWindow"), 0, 0, 0, 0, 0, 0);
}

TEST_F(GuiWindowTest, RepaintRequestsRedrawTheWindowsGrids) {
  MakeWindow();
  GuiSendMessage(grid, Msg("ShowWindow"), 0, 0, 0, 0, 0, 0);
  // Handles what showing the window has queued before the reference pixels are read, so that a
  // late repaint cannot pass for the one under test.
  DispatchAll();
  const uint32_t gridPixel = PixelAt(grid, 1, 1);
  const uint32_t labelPixel = PixelAt(label, 0, 0);
  // The label's top left corner carries its highlight, which shows that the kid is drawn over its
  // parent.
  EXPECT_EQ(labelPixel, GfxColourToPixel(124));

  GfxFillPixels(grid, 20, 0, 0, 120, 60);
  // The first of two ways to a repaint: the desktop uncovers the window. The second, below, is a
  // posted "WindowRedraw" with the area to draw; the grid is painted over before each.
  test_desktop::Uncover(window);
  DispatchAll();
  EXPECT_EQ(PixelAt(grid, 1, 1), gridPixel);
  EXPECT_EQ(PixelAt(label, 0, 0), labelPixel);

  GfxFillPixels(grid, 20, 0, 0, 120, 60);
  GfxPostMessage(window, Msg("WindowRedraw"), 0, 0, 120, 60, 0, 0);
  DispatchAll();
  EXPECT_EQ(PixelAt(grid, 1, 1), gridPixel);
  GuiSendMessage(grid, Msg("HideWindow"), 0, 0, 0, 0, 0, 0);
}

TEST_F(GuiWindowTest, OtherWindowTrafficIsIgnored) {
  MakeWindow();
  reported.clear();
  // The point 5, 5 lies on the grid and on its label, and the message names the grid, yet the
  // window function must neither report anything nor show the window.
  Slot w = window, message = Msg("WindowMouseDown"), v0 = 5, v1 = 5, v2, v3, r0, r1 = grid;
  EXPECT_EQ(GuiWindow(w, message, v0, v1, v2, v3, r0, r1), 0);
  EXPECT_TRUE(reported.empty());
  EXPECT_FALSE(GfxWindowVisible(window));
}

}  // namespace
