// Window and grid numbers that name nothing: every operation refuses them with -1 and the
// error number, draws nothing and crashes on none.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/gfx/gfx.h"
#include "platform/gfx/gfx_toolkit.h"
#include "tests/support/gfx_probe.h"
#include "tests/support/platform_fixture.h"

namespace {

// Colour number and the pixel it reads back as: SetUp paints with 20, and ExpectUntouched compares
// against opaque green, so the two constants must change together.
constexpr int32_t kGreen = 20;
constexpr uint32_t kGreenPixel = 0xFF00FF00u;

// Handler for the windows and the main grid; it answers 0 to every message and leaves its slots
// alone, so no result here depends on message handling.
int32_t NoMessages(Slot&, Slot&, Slot&, Slot&, Slot&, Slot&, Slot&, Slot&) {
  return 0;
}

// One 40 x 30 window, entirely covered by a grid and by an image grid of the same size. Both
// surfaces start out green, so a refused operation that drew anyway would show up on either.
class GfxBadNumbers : public testing::Test {
 protected:
  void SetUp() override {
    StartPlatformOnce();
    ASSERT_EQ(OpenWindow(window_, 0, 0, 0, 40, 30, NoMessages, ""), 0);
    ASSERT_EQ(MakeGrid(grid_, kGridTypeCoordinate, 0, 0, 40, 30, window_, 0, NoMessages), 0);
    ASSERT_EQ(MakeGrid(image_, kGridTypeImage, 0, 0, 40, 30, window_, 0, nullptr), 0);
    // Attached before the painting, because drawing on grid_ goes into the image buffer only once
    // there is one; that single paint call then turns both surfaces green.
    ASSERT_EQ(AttachImageBuffer(grid_, image_, 0, 0), 0);
    ASSERT_EQ(PaintGridBackground(grid_, kGreen), 0);
  }

  // Every pixel of the window and of the image buffer is still the background.
  void ExpectUntouched(const std::string& what) {
    // The loop bounds repeat the sizes from SetUp. ASSERT leaves this helper at the first wrong
    // pixel, which avoids up to 2400 failure lines.
    for (int32_t g : {grid_, image_}) {
      for (int32_t y = 0; y < 30; ++y) {
        for (int32_t x = 0; x < 40; ++x) {
          uint32_t p = 0;
          ASSERT_EQ(GfxReadPixel(g, x, y, p), 0);
          ASSERT_EQ(p, kGreenPixel) << what << " drew at " << x << "," << y;
        }
      }
    }
  }

  int32_t window_ = 0;
  int32_t grid_ = 0;
  int32_t image_ = 0;
};

// Zero, a negative, a number far above those handed out here, and both ends of the range, where
// careless index arithmetic would overflow.
const int32_t kBadNumbers[] = {0, -1, 999999, INT32_MIN, INT32_MAX};

TEST_F(GfxBadNumbers, WindowOperations) {
  using Op = std::function<int32_t(int32_t)>;
  // Each entry fixes the other arguments to acceptable values, which leaves the window number as
  // the only ground for refusal.
  const std::vector<std::pair<const char*, Op>> operations = {
      {"ChangeWindowCaption", [](int32_t w) { return ChangeWindowCaption(w, "x"); }},
      {"GfxDisplayWindow", [](int32_t w) { return GfxDisplayWindow(w); }},
      {"GfxHideWindow", [](int32_t w) { return GfxHideWindow(w); }},
      {"GfxSetClientSize", [](int32_t w) { return GfxSetClientSize(w, 50, 50); }},
      {"GfxSetSizeLimits", [](int32_t w) { return GfxSetSizeLimits(w, 1, 1, 100, 100); }},
      {"GfxPostMessage", [](int32_t w) { return GfxPostMessage(w, 1, 0, 0, 0, 0, 0, 0); }},
      {"MakeGrid",
       [](int32_t w) {
         // The output starts at 77 because a failed MakeGrid must also set it to 0. If it did not,
         // the lambda would return 0 and the check for -1 would fail.
         int32_t grid = 77;
         int32_t result = MakeGrid(grid, kGridTypeCoordinate, 0, 0, 10, 10, w, 0, nullptr);
         return grid == 0 ? result : 0;
       }},
  };
  for (int32_t bad : kBadNumbers) {
    for (const auto& [name, op] : operations) {
      EXPECT_EQ(op(bad), -1) << name << " " << bad;
      EXPECT_EQ(GfxErrorNumber(), kGfxErrorBadWindow) << name << " " << bad;
    }
    // These two queries have no result code; an unknown window gives a null function and counts as
    // not visible.
    EXPECT_EQ(GfxWindowFunction(bad), nullptr);
    EXPECT_FALSE(GfxWindowVisible(bad));
  }
  EXPECT_EQ(GfxPendingMessages(), 0) << "nothing was queued";
  ExpectUntouched("window operations");
}

TEST_F(GfxBadNumbers, GridOperations) {
  using Op = std::function<int32_t(int32_t)>;
  // A 2 x 2 mask at full strength: blended in colour 0, black, it would leave a clear mark on the
  // green.
  const backend::TextMask mask{2, 2, {255, 255, 255, 255}};
  const std::vector<std::pair<const char*, Op>> operations = {
      {"PaintGridBackground", [](int32_t g) { return PaintGridBackground(g, 0); }},
      {"OutlineBoxScaled", [](int32_t g) { return OutlineBoxScaled(g, 0, 0, 0, 20, 20); }},
      {"LineScaled", [](int32_t g) { return LineScaled(g, 0, 0, 0, 20, 20); }},
      {"PlaceDrawpointScaled", [](int32_t g) { return PlaceDrawpointScaled(g, 5, 5); }},
      {"OutlineCircleScaled", [](int32_t g) { return OutlineCircleScaled(g, 0, 5); }},
      {"FillRectScaled", [](int32_t g) { return FillRectScaled(g, 0, 0, 0, 20, 20); }},
      {"RepaintFromImageBuffer", [](int32_t g) { return RepaintFromImageBuffer(g); }},
      {"MapGridToScaledBox", [](int32_t g) { return MapGridToScaledBox(g, 0, 0, 1, 1); }},
      {"GfxMoveGrid", [](int32_t g) { return GfxMoveGrid(g, 0, 0, 5, 5); }},
      {"GfxFillPixels", [](int32_t g) { return GfxFillPixels(g, 0, 0, 0, 5, 5); }},
      {"GfxBlendMask", [&mask](int32_t g) { return GfxBlendMask(g, 0, 0, 0, mask); }},
      {"GridPointToScaledPoint",
       [](int32_t g) {
         // Non-zero starting values show that the outputs are cleared on failure, as with the grid
         // number in MakeGrid.
         double x = 3, y = 3;
         int32_t result = GridPointToScaledPoint(g, 1, 1, x, y);
         return x == 0 && y == 0 ? result : 0;
       }},
      {"GfxGridGeometry",
       [](int32_t g) {
         GridGeometry geometry{1, 1, 1, 1, 1};
         int32_t result = GfxGridGeometry(g, geometry);
         return geometry.window == 0 && geometry.width == 0 ? result : 0;
       }},
      {"GfxReadPixel",
       [](int32_t g) {
         uint32_t pixel = 9;
         int32_t result = GfxReadPixel(g, 0, 0, pixel);
         return pixel == 0 ? result : 0;
       }},
      {"AttachImageBuffer grid", [this](int32_t g) { return AttachImageBuffer(g, image_, 0, 0); }},
      {"AttachImageBuffer image", [this](int32_t g) { return AttachImageBuffer(grid_, g, 0, 0); }},
      {"MakeGrid parent",
       [this](int32_t g) {
         int32_t grid = 77;
         int32_t result = MakeGrid(grid, kGridTypeCoordinate, 0, 0, 5, 5, window_, g, nullptr);
         return grid == 0 ? result : 0;
       }},
  };
  for (int32_t bad : kBadNumbers) {
    if (bad == 0) continue;  // parent 0 means "no parent"; checked below for the rest
    for (const auto& [name, op] : operations) {
      EXPECT_EQ(op(bad), -1) << name << " " << bad;
      EXPECT_EQ(GfxErrorNumber(), kGfxErrorBadGrid) << name << " " << bad;
    }
    EXPECT_EQ(GfxGridFunction(bad), nullptr);
  }
  // Stops before the last entry, "MakeGrid parent", for which 0 is valid. That entry must stay
  // last, so add new operations above it.
  for (size_t i = 0; i + 1 < operations.size(); ++i) {
    EXPECT_EQ(operations[i].second(0), -1) << operations[i].first << " 0";
    EXPECT_EQ(GfxErrorNumber(), kGfxErrorBadGrid);
  }
  ExpectUntouched("grid operations");
}

// Numbers that name something, but not what the operation needs.
TEST_F(GfxBadNumbers, WrongKindsAreRefused) {
  int32_t other = 0, otherImage = 0, plain = 0, made = 77;
  ASSERT_EQ(OpenWindow(other, 0, 0, 0, 20, 20, NoMessages, ""), 0);
  // Same size as grid_, so that belonging to another window is the only thing wrong with it.
  ASSERT_EQ(MakeGrid(otherImage, kGridTypeImage, 0, 0, 40, 30, other, 0, nullptr), 0);
  ASSERT_EQ(MakeGrid(plain, kGridTypeCoordinate, 0, 0, 40, 30, window_, 0, nullptr), 0);
  EXPECT_EQ(AttachImageBuffer(grid_, plain, 0, 0), -1) << "not an Image grid";
  EXPECT_EQ(AttachImageBuffer(grid_, otherImage, 0, 0), -1) << "another window's image";
  // image_ is of the right type and in the right window, so only the self-reference can be
  // refused.
  EXPECT_EQ(AttachImageBuffer(image_, image_, 0, 0), -1) << "an image of itself";
  EXPECT_EQ(RepaintFromImageBuffer(plain), -1) << "no image buffer";
  EXPECT_EQ(MakeGrid(made, 999, 0, 0, 5, 5, window_, 0, nullptr), -1);
  EXPECT_EQ(GfxErrorNumber(), kGfxErrorBadGridType);
  EXPECT_EQ(made, 0);
  EXPECT_EQ(MakeGrid(made, -1, 0, 0, 5, 5, window_, 0, nullptr), -1);
  // grid_ is a valid parent, but it lies in window_ while the new grid is asked for in other.
  EXPECT_EQ(MakeGrid(made, kGridTypeCoordinate, 0, 0, 5, 5, other, grid_, nullptr), -1)
      << "a parent in another window";
  // Only one side is wrong in each pair: zero, negative or too large. The first element names
  // std::pair so that the type of the list can be deduced.
  for (auto [w, h] : {std::pair{0, 5}, {5, 0}, {-3, 5}, {5, 100000}}) {
    EXPECT_EQ(MakeGrid(made, kGridTypeCoordinate, 0, 0, w, h, window_, 0, nullptr), -1);
    EXPECT_EQ(GfxErrorNumber(), kGfxErrorBadSize);
    int32_t window = 77;
    EXPECT_EQ(OpenWindow(window, 0, 0, 0, w, h, NoMessages, ""), -1);
    EXPECT_EQ(window, 0);
    EXPECT_EQ(GfxSetClientSize(window_, w, h), -1);
  }
  // 1 << 25 is 33554432, where adding a size of 5 cannot overflow, so it must be refused by a
  // limit on positions and not just by an overflow check.
  for (int32_t far : {INT32_MAX, INT32_MIN, 1 << 25}) {
    EXPECT_EQ(MakeGrid(made, kGridTypeCoordinate, far, 0, 5, 5, window_, 0, nullptr), -1);
    EXPECT_EQ(MakeGrid(made, kGridTypeCoordinate, 0, far, 5, 5, window_, grid_, nullptr), -1);
    EXPECT_EQ(GfxMoveGrid(grid_, far, 0, 5, 5), -1);
  }
  int32_t previous = 0;
  // The argument must be positive; zero is refused like a negative number.
  EXPECT_EQ(DispatchQueuedMessages(0), -1);
  EXPECT_EQ(DispatchQueuedMessages(-5), -1);
  EXPECT_EQ(SelectCurrentCursor(-1, previous), -1);
  // The image buffer that was attached first is still in place.
  ASSERT_EQ(FillRectScaled(image_, 0, 0, 0, 39, 29), 0);
  ASSERT_EQ(RepaintFromImageBuffer(grid_), 0);
  uint32_t p = 0;
  ASSERT_EQ(GfxReadPixel(grid_, 20, 20, p), 0);
  // This pixel was green since SetUp. Black can only have come from image_, filled from 0,0 to
  // 39,29 just before the repaint, so none of the refused attachments replaced it.
  EXPECT_EQ(p, 0xFF000000u);
}

}  // namespace
