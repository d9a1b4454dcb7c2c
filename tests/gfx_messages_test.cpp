// Desktop events become queued messages for the window's function, dispatched one at a time.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <thread>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/gfx/gfx.h"
#include "platform/gfx/gfx_toolkit.h"
#include "tests/support/desktop_input.h"
#include "tests/support/gfx_probe.h"
#include "tests/support/platform_fixture.h"

namespace {

struct Received {
  int32_t window, message, v0, v1, v2, v3, r0, r1;
};

std::vector<Received>& Log() {
  static std::vector<Received> log;
  return log;
}

int32_t Record(Slot& w, Slot& m, Slot& v0, Slot& v1, Slot& v2, Slot& v3, Slot& r0, Slot& r1) {
  Log().push_back({w, m, v0, v1, v2, v3, r0, r1});
  return 0;
}

int32_t Number(const char* name) {
  int32_t number = 0;
  EXPECT_EQ(GfxMessageNameToNumber(name, number), 0);
  return number;
}

// Takes the desktop's waiting events a bounded number of times until `count` messages wait.
bool AwaitQueued(int32_t count) {
  for (int i = 0; i < 200; ++i) {
    if (GfxPendingMessages() >= count) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

// Dispatches everything queued and hands back what the window functions received.
std::vector<Received> DispatchAll() {
  Log().clear();
  while (GfxPendingMessages() > 0)
    EXPECT_EQ(DispatchQueuedMessages(1), 0);
  return Log();
}

class GfxMessages : public testing::Test {
 protected:
  void SetUp() override {
    StartPlatformOnce();
    DispatchAll();  // whatever earlier windows left behind
    ASSERT_EQ(OpenWindow(window_, 0, 0, 0, 100, 80, Record, ""), 0);
    ASSERT_EQ(GfxDisplayWindow(window_), 0);
    ASSERT_EQ(MakeGrid(gridA_, kGridTypeCoordinate, 0, 0, 50, 40, window_, 0, Record), 0);
    ASSERT_EQ(MakeGrid(gridB_, kGridTypeCoordinate, 30, 20, 50, 40, window_, 0, Record), 0);
    ASSERT_EQ(MakeGrid(image_, kGridTypeImage, 0, 0, 100, 80, window_, 0, Record), 0);
    ASSERT_EQ(MakeGrid(silent_, kGridTypeCoordinate, 60, 0, 40, 20, window_, 0, nullptr), 0);
    DispatchAll();
  }

  int32_t window_ = 0, gridA_ = 0, gridB_ = 0, image_ = 0, silent_ = 0;
};

TEST_F(GfxMessages, PressesGoToTheTopmostGridThatTakesMouseInput) {
  struct Case {
    int32_t x, y;
    int32_t button;
    int32_t keys;
    int32_t grid;  // 0: nothing queued
    int32_t v0, v1, v2;
  };
  const Case cases[] = {
      {10, 10, 1, 0, 1, 10, 10, 1},  // grid A only
      {40, 30, 1, 0, 2, 10, 10, 1},  // A and B overlap: B, made later
      {79, 59, 2, backend::kKeyShift, 2, 49, 39, 2 | (backend::kKeyShift << 8)},
      {0, 39, 3, backend::kKeyControl | backend::kKeyAlt, 1, 0, 39,
       3 | ((backend::kKeyControl | backend::kKeyAlt) << 8)},
      {70, 10, 1, 0, 0, 0, 0, 0},  // a grid without function
      {95, 75, 1, 0, 0, 0, 0, 0},  // only the Image grid is there
      {80, 30, 1, 0, 0, 0, 0, 0},  // just right of B
  };
  const int32_t grids[] = {0, gridA_, gridB_};
  for (const Case& c : cases) {
    test_desktop::Press(window_, c.x, c.y, c.button, c.keys);
    if (c.grid == 0) {
      EXPECT_EQ(GfxPendingMessages(), 0) << c.x << "," << c.y;
      continue;
    }
    ASSERT_TRUE(AwaitQueued(1));
    std::vector<Received> got = DispatchAll();
    ASSERT_EQ(got.size(), 1u) << c.x << "," << c.y;
    EXPECT_EQ(got[0].window, window_);
    EXPECT_EQ(got[0].message, Number("WindowMouseDown"));
    EXPECT_EQ(got[0].v0, c.v0);
    EXPECT_EQ(got[0].v1, c.v1);
    EXPECT_EQ(got[0].v2, c.v2);
    EXPECT_EQ(got[0].r0, 0);
    EXPECT_EQ(got[0].r1, grids[c.grid]);
  }
}

TEST_F(GfxMessages, WindowEventsBecomeRedrawAndClose) {
  test_desktop::Uncover(window_);
  test_desktop::CloseBox(window_);
  ASSERT_TRUE(AwaitQueued(2));
  std::vector<Received> got = DispatchAll();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].message, Number("WindowRedraw"));
  EXPECT_EQ(got[0].v2, 100);
  EXPECT_EQ(got[0].v3, 80);
  EXPECT_EQ(got[1].message, Number("WindowClose"));
  EXPECT_EQ(got[1].window, window_);
  EXPECT_EQ(got[1].v0 | got[1].v1 | got[1].v2 | got[1].v3 | got[1].r0 | got[1].r1, 0);
}

TEST_F(GfxMessages, AResizeResizesTheClientBufferAndAsksForARedraw) {
  ASSERT_EQ(PaintGridBackground(gridA_, 4), 0);
  test_desktop::Resize(window_, 130, 90);
  ASSERT_TRUE(AwaitQueued(1));
  std::vector<Received> got = DispatchAll();
  ASSERT_FALSE(got.empty());
  EXPECT_EQ(got.back().message, Number("WindowRedraw"));
  EXPECT_EQ(got.back().v2, 130);
  EXPECT_EQ(got.back().v3, 90);
  int32_t whole = 0;
  ASSERT_EQ(MakeGrid(whole, kGridTypeCoordinate, 0, 0, 130, 90, window_, 0, nullptr), 0);
  uint32_t kept = 0, fresh = 0;
  ASSERT_EQ(GfxReadPixel(whole, 5, 5, kept), 0);
  ASSERT_EQ(GfxReadPixel(whole, 125, 85, fresh), 0);
  EXPECT_EQ(kept, 0xFF0000FFu);
  EXPECT_EQ(fresh, 0xFFC0C0C0u);
}

TEST_F(GfxMessages, OneMessageADispatchInTheOrderQueued) {
  for (int32_t i = 1; i <= 3; ++i)
    ASSERT_EQ(GfxPostMessage(window_, 1000 + i, i, 0, 0, 0, 0, 0), 0);
  EXPECT_EQ(GfxPendingMessages(), 3);
  Log().clear();
  for (int32_t i = 1; i <= 3; ++i) {
    ASSERT_EQ(DispatchQueuedMessages(1), 0);
    ASSERT_EQ(Log().size(), static_cast<size_t>(i));
    EXPECT_EQ(Log().back().message, 1000 + i);
    EXPECT_EQ(GfxPendingMessages(), 3 - i);
  }
  // Waiting desktop events are taken in before the dispatch, behind what is queued already.
  ASSERT_EQ(GfxPostMessage(window_, 2000, 0, 0, 0, 0, 0, 0), 0);
  test_desktop::CloseBox(window_);
  Log().clear();
  ASSERT_EQ(DispatchQueuedMessages(1), 0);
  ASSERT_EQ(DispatchQueuedMessages(1), 0);
  ASSERT_EQ(Log().size(), 2u);
  EXPECT_EQ(Log()[0].message, 2000);
  EXPECT_EQ(Log()[1].message, Number("WindowClose"));
}

// A signal or the session's end arrives as a quit event: the program ends with status 0.
void QuitWhileTakingEvents() {
  StartPlatformOnce();
  int32_t window = 0;
  OpenWindow(window, 0, 0, 0, 20, 20, Record, "");
  test_desktop::EndSession();
  // Takes the waiting quit event without blocking, so a fault fails the test at once.
  GfxPendingMessages();
  std::exit(3);  // not reached
}

TEST(GfxMessagesQuit, AQuitEventEndsTheProgramWithStatusZero) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(QuitWhileTakingEvents(), testing::ExitedWithCode(0), "");
}

}  // namespace
