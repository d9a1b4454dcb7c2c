// The SDL desktop backend on the offscreen driver: windows, what presents put on the window
// surface, events pushed through SDL coming back translated, and text lines.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/backend/sdl/pending_rects.h"
#include "tests/support/desktop_input.h"
#include "tests/support/sdl/sdl_events.h"
#include "tests/support/sdl/sdl_test_hooks.h"

namespace {

using backend::Event;
using backend::EventKind;
using backend::PixelView;
using backend::Rect;

// Starts the backend once before the first test of the program and stops it after the last, so the
// tests open windows without calling Start themselves. A test that stops the backend has to start
// it again before it ends, as the lifecycle test does.
class BackendEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    std::string error;
    // A fatal failure in a global set-up makes gtest skip the tests altogether, so a backend that
    // cannot start gives one message with its error text instead of a failure per test.
    ASSERT_TRUE(backend::Start(error)) << error;
  }
  void TearDown() override { backend::Stop(); }
};

// The variable exists for its initialiser: it runs before main and so registers the environment
// ahead of RUN_ALL_TESTS. gtest deletes the object, so nothing here may delete it.
const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new BackendEnvironment);  // gtest owns it

// A window's spec: the caller's key, the client area's place and size.
backend::WindowSpec SpecOf(int32_t key, int32_t x, int32_t y, int32_t width, int32_t height) {
  backend::WindowSpec spec;
  spec.key = key;
  spec.clientX = x;
  spec.clientY = y;
  spec.width = width;
  spec.height = height;
  return spec;
}

// A client-sized buffer of the caller's pixels.
struct Pixels {
  int32_t width;
  int32_t height;
  // Rows follow each other without padding, so View gives the width a second time as the length of
  // a row.
  std::vector<uint32_t> data;

  Pixels(int32_t w, int32_t h, uint32_t fill)
      : width(w), height(h), data(static_cast<size_t>(w) * static_cast<size_t>(h), fill) {}
  // With a width of 120, At(5, 5) is element 5 * 120 + 5 = 605. Nothing checks the range; callers
  // must keep x and y inside the buffer.
  uint32_t& At(int32_t x, int32_t y) { return data[static_cast<size_t>(y * width + x)]; }
  // The view only points into data, so it must not outlive this object.
  PixelView View() const { return PixelView{data.data(), width, height, width}; }
};

// Each test gets its own window, opened hidden and closed afterwards; no events linger. The tests
// read its surface and push its events, so its desktop side is made at once.
class BackendWindowTest : public ::testing::Test {
 protected:
  // Tests that open a second window use other keys, and kKey + 1 must stay unopened because one
  // test uses it as an unknown window.
  static constexpr int32_t kKey = 7;
  static constexpr int32_t kWidth = 120;
  static constexpr int32_t kHeight = 90;

  void SetUp() override {
    ASSERT_TRUE(backend::OpenWindow(SpecOf(kKey, 200, 100, kWidth, kHeight)));
    ASSERT_NE(backend::SdlWindowForKey(kKey), nullptr);
    Drain();
  }
  void TearDown() override {
    backend::CloseWindow(kKey);
    Drain();
  }
  static void Drain() {
    Event event;
    while (backend::PollEvent(event)) {
    }
  }
  static uint32_t SurfacePixel(int32_t x, int32_t y) {
    uint32_t pixel = 0;
    EXPECT_TRUE(backend::SdlReadSurfacePixel(kKey, x, y, pixel)) << x << "," << y;
    return pixel;
  }
  static Event NextEvent() {
    Event event;
    EXPECT_TRUE(backend::PollEvent(event));
    return event;
  }
};

// Presents reach a window's surface once it has been shown: the tests of what they show use one.
class ShownWindowTest : public BackendWindowTest {
 protected:
  void SetUp() override {
    BackendWindowTest::SetUp();
    backend::ShowWindow(kKey);
    Drain();
  }
};

TEST_F(BackendWindowTest, OpensHiddenShowsHidesAndCloses) {
  EXPECT_FALSE(backend::IsVisible(kKey));
  backend::ShowWindow(kKey);
  EXPECT_TRUE(backend::IsVisible(kKey));
  backend::HideWindow(kKey);
  EXPECT_FALSE(backend::IsVisible(kKey));

  backend::SetTitle(kKey, "Tavorin");
  SDL_Window* window = backend::SdlWindowForKey(kKey);
  ASSERT_NE(window, nullptr);
  EXPECT_STREQ(SDL_GetWindowTitle(window), "Tavorin");
  // SetUp leaves the frame settings at their defaults, so this also pins down that a window is
  // resizable unless its spec says otherwise.
  EXPECT_NE(SDL_GetWindowFlags(window) & SDL_WINDOW_RESIZABLE, 0u);

  // A key names one window at a time.
  backend::WindowSpec again;
  again.key = kKey;
  // The size is a valid one, which leaves the key still in use as the only reason for the refusal.
  again.width = 10;
  again.height = 10;
  EXPECT_FALSE(backend::OpenWindow(again));

  backend::CloseWindow(kKey);
  EXPECT_EQ(backend::SdlWindowForKey(kKey), nullptr);
  // A key without a window counts as not visible; asking about it is not an error.
  EXPECT_FALSE(backend::IsVisible(kKey));
  backend::CloseWindow(kKey);  // closing twice is harmless
}

TEST(BackendWindow, FixedFrameIsNotResizableAndBadSizesAreRefused) {
  backend::WindowSpec spec;
  spec.key = 31;
  spec.width = 50;
  spec.height = 40;
  // The one setting that differs from the default frame, so the missing resizable flag below must
  // come from it.
  spec.frame.sizingBorder = false;
  ASSERT_TRUE(backend::OpenWindow(spec));
  EXPECT_EQ(SDL_GetWindowFlags(backend::SdlWindowForKey(31)) & SDL_WINDOW_RESIZABLE, 0u);
  backend::CloseWindow(31);

  // Key 31 is free again by now, so only the size can cause the refusal: no width, no height, then
  // a negative width.
  for (auto [w, h] : {std::pair{0, 40}, std::pair{50, 0}, std::pair{-5, 40}}) {
    spec.width = w;
    spec.height = h;
    EXPECT_FALSE(backend::OpenWindow(spec)) << w << "x" << h;
  }
}

// The desktop side of a window is made when it is first shown. Until then every call answers as
// the desktop would, and what the calls asked for holds once it is made: title, place, size,
// limits and the pixels presented.
TEST(BackendWindow, WhatAWindowIsToldBeforeItIsShownHoldsOnceItIs) {
  constexpr int32_t kKey = 41, kWidth = 80, kHeight = 60;
  ASSERT_TRUE(backend::OpenWindow(SpecOf(kKey, 60, 50, kWidth, kHeight)));
  Pixels pixels(kWidth, kHeight, 0xFF123456u);
  backend::Present(kKey, pixels.View(), Rect{0, 0, kWidth, kHeight});
  backend::SetTitle(kKey, "GameOver");
  backend::SetSizeLimits(kKey, kWidth, kHeight, kWidth, kHeight);
  backend::SetClientSize(kKey, kWidth, kHeight);  // the size it has: nothing to report
  backend::HideWindow(kKey);
  EXPECT_FALSE(backend::IsVisible(kKey));
  // A press that names no window is nobody's, made window or not.
  backend::SdlWithLock([] {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.windowID = 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    SDL_PushEvent(&e);
  });
  Event event;
  EXPECT_FALSE(backend::PollEvent(event));
  backend::Flush();

  backend::ShowWindow(kKey);
  EXPECT_TRUE(backend::IsVisible(kKey));
  SDL_Window* window = backend::SdlWindowForKey(kKey);
  ASSERT_NE(window, nullptr);
  int x = 0, y = 0, w = 0, h = 0, minW = 0, minH = 0, maxW = 0, maxH = 0;
  std::string title;
  backend::SdlWithLock([&] {
    title = SDL_GetWindowTitle(window);
    SDL_GetWindowPosition(window, &x, &y);
    SDL_GetWindowSize(window, &w, &h);
    SDL_GetWindowMinimumSize(window, &minW, &minH);
    SDL_GetWindowMaximumSize(window, &maxW, &maxH);
  });
  EXPECT_EQ(title, "GameOver");
  EXPECT_EQ(x, 60);
  EXPECT_EQ(y, 50);
  EXPECT_EQ(w, kWidth);
  EXPECT_EQ(h, kHeight);
  EXPECT_EQ(minW, kWidth);
  EXPECT_EQ(minH, kHeight);
  EXPECT_EQ(maxW, kWidth);
  EXPECT_EQ(maxH, kHeight);
  backend::Flush();
  uint32_t pixel = 0;
  ASSERT_TRUE(backend::SdlReadSurfacePixel(kKey, kWidth - 1, kHeight - 1, pixel));
  EXPECT_EQ(pixel, 0xFF123456u);
  backend::CloseWindow(kKey);
  while (backend::PollEvent(event)) {
  }
}

// A change of size is reported the same whether or not the window has been shown yet.
TEST(BackendWindow, ASizeChangeBeforeTheFirstShowIsReported) {
  ASSERT_TRUE(backend::OpenWindow(SpecOf(42, 0, 0, 80, 60)));
  backend::SetClientSize(42, 100, 70);
  Event event;
  ASSERT_TRUE(backend::PollEvent(event));
  EXPECT_EQ(event.kind, EventKind::kResized);
  EXPECT_EQ(event.window, 42);
  EXPECT_EQ(event.width, 100);
  EXPECT_EQ(event.height, 70);
  backend::CloseWindow(42);
  while (backend::PollEvent(event)) {
  }
}

TEST_F(ShownWindowTest, PresentedRectangleReachesTheSurfaceAfterFlush) {
  Pixels pixels(kWidth, kHeight, 0xFF000000u);
  backend::Present(kKey, pixels.View(), Rect{0, 0, kWidth, kHeight});
  backend::Flush();
  {
    backend::PixelLock lock;
    for (int32_t y = 10; y < 30; ++y) {
      for (int32_t x = 20; x < 50; ++x)
        pixels.At(x, y) = 0xFF00FF00u;
    }
    pixels.At(5, 5) = 0xFFFF0000u;  // changed but not presented
  }
  backend::Present(kKey, pixels.View(), Rect{20, 10, 30, 20});
  backend::Flush();

  EXPECT_EQ(SurfacePixel(20, 10), 0xFF00FF00u);
  EXPECT_EQ(SurfacePixel(49, 29), 0xFF00FF00u);
  EXPECT_EQ(SurfacePixel(50, 29), 0xFF000000u);
  EXPECT_EQ(SurfacePixel(5, 5), 0xFF000000u);
}

TEST_F(ShownWindowTest, PresentReadsThePixelsWhenItShowsThemAndClipsToTheClientArea) {
  Pixels pixels(kWidth, kHeight, 0xFF00FF00u);
  // Pixels are read where they lie when they are shown, not when they are presented: a change
  // made after the present, under the same lock (which keeps the presenter from reading them
  // meanwhile), is what arrives. The present reaches past every edge: what lies inside arrives,
  // nothing outside is touched.
  {
    backend::PixelLock lock;
    backend::Present(kKey, pixels.View(), Rect{-50, -50, kWidth + 100, kHeight + 100});
    std::fill(pixels.data.begin(), pixels.data.end(), 0xFF0000FFu);
  }
  backend::Flush();
  EXPECT_EQ(SurfacePixel(0, 0), 0xFF0000FFu);
  EXPECT_EQ(SurfacePixel(kWidth - 1, kHeight - 1), 0xFF0000FFu);
  {
    backend::PixelLock lock;
    std::fill(pixels.data.begin(), pixels.data.end(), 0xFFFFFFFFu);
  }

  // Empty, inverted and wholly outside rectangles, and unknown windows, present nothing.
  for (const Rect& r :
       {Rect{10, 10, 0, 5}, Rect{10, 10, -3, -3}, Rect{kWidth, 0, 5, 5}, Rect{-10, -10, 10, 10}}) {
    backend::Present(kKey, pixels.View(), r);
  }
  backend::Present(kKey + 1, pixels.View(), Rect{0, 0, kWidth, kHeight});
  backend::Present(kKey, PixelView{}, Rect{0, 0, kWidth, kHeight});
  backend::Flush();
  EXPECT_EQ(SurfacePixel(10, 10), 0xFF0000FFu);
  EXPECT_EQ(SurfacePixel(kWidth - 1, 0), 0xFF0000FFu);
}

// A stone is hundreds of one-pixel-wide strokes presented one by one; all of them, scattered
// too, must be on the screen after the flush, whatever the presenter merged meanwhile.
TEST_F(ShownWindowTest, ManySmallPresentsAllArrive) {
  Pixels pixels(kWidth, kHeight, 0xFF000000u);
  backend::Present(kKey, pixels.View(), Rect{0, 0, kWidth, kHeight});
  uint32_t colour = 0xFF000001u;
  for (int32_t y = 0; y < kHeight; y += 3) {
    for (int32_t x = (y * 7) % 5; x < kWidth; x += 5) {
      {
        backend::PixelLock lock;
        pixels.At(x, y) = colour++;
      }
      backend::Present(kKey, pixels.View(), Rect{x, y, 1, 1});
    }
  }
  backend::Flush();
  for (int32_t y = 0; y < kHeight; ++y) {
    for (int32_t x = 0; x < kWidth; ++x) {
      ASSERT_EQ(SurfacePixel(x, y), pixels.At(x, y)) << x << "," << y;
    }
  }
}

TEST_F(ShownWindowTest, WaitShowsWhatWasPresentedBeforeItBlocks) {
  Pixels pixels(kWidth, kHeight, 0xFFFF00FFu);
  backend::Present(kKey, pixels.View(), Rect{0, 0, kWidth, kHeight});
  PushExposed(kKey);
  Event event;
  ASSERT_TRUE(backend::WaitEvent(event));
  EXPECT_EQ(event.kind, EventKind::kExposed);
  EXPECT_EQ(SurfacePixel(kWidth / 2, kHeight / 2), 0xFFFF00FFu);
}

TEST_F(ShownWindowTest, ResizeIsReportedAndThePictureSurvivesTheNewSurface) {
  Pixels pixels(kWidth, kHeight, 0xFF336699u);
  backend::Present(kKey, pixels.View(), Rect{0, 0, kWidth, kHeight});
  backend::Flush();

  PushResized(kKey, kWidth + 40, kHeight + 20);
  const Event event = NextEvent();
  EXPECT_EQ(event.kind, EventKind::kResized);
  EXPECT_EQ(event.window, kKey);
  EXPECT_EQ(event.width, kWidth + 40);
  EXPECT_EQ(event.height, kHeight + 20);

  // The caller's buffer grows with the window; the old picture is kept beside the new strip.
  Pixels larger(kWidth + 40, kHeight + 20, 0xFF336699u);
  for (int32_t y = 0; y < larger.height; ++y)
    larger.At(kWidth + 10, y) = 0xFFFFFFFFu;
  backend::Present(kKey, larger.View(), Rect{kWidth + 10, 0, 1, larger.height});
  backend::Flush();
  EXPECT_EQ(SurfacePixel(0, 0), 0xFF336699u);
  EXPECT_EQ(SurfacePixel(kWidth + 10, kHeight + 19), 0xFFFFFFFFu);

  backend::SetClientSize(kKey, kWidth, kHeight);
  EXPECT_EQ(NextEvent().kind, EventKind::kResized);
}

// One mouse press: the SDL button and modifier bits that go in, and the backend's key flags that
// must come out.
struct PressCase {
  uint8_t button;
  uint16_t mods;
  int32_t keys;
};

TEST_F(BackendWindowTest, MousePressesComeBackWithButtonKeysAndPlace) {
  const PressCase cases[] = {
      {SDL_BUTTON_LEFT, KMOD_NONE, 0},
      {SDL_BUTTON_MIDDLE, KMOD_LSHIFT, backend::kKeyShift},
      {SDL_BUTTON_RIGHT, KMOD_RCTRL, backend::kKeyControl},
      {SDL_BUTTON_X1, KMOD_LALT, backend::kKeyAlt},
      {SDL_BUTTON_X2, KMOD_RSHIFT | KMOD_LCTRL | KMOD_RALT,
       backend::kKeyShift | backend::kKeyControl | backend::kKeyAlt},
      {SDL_BUTTON_LEFT, KMOD_NUM | KMOD_CAPS, 0},  // locks are not keys held
  };
  for (const PressCase& c : cases) {
    // The x position depends on the button, so an event left over from a case with another button
    // would not match.
    PushMouseDown(kKey, 11 + c.button, 22, c.button, c.mods);
    const Event event = NextEvent();
    EXPECT_EQ(event.kind, EventKind::kMouseDown);
    EXPECT_EQ(event.window, kKey);
    EXPECT_EQ(event.x, 11 + c.button);
    EXPECT_EQ(event.y, 22);
    // Button numbers come through as SDL's own; only the modifiers are translated, with left and
    // right keys giving the same flag.
    EXPECT_EQ(event.button, c.button);
    EXPECT_EQ(event.keys, c.keys) << "mods " << c.mods;
    // The event's time is on the same clock as Ticks and cannot lie in the future.
    EXPECT_LE(event.time, backend::Ticks());
  }
  // SDL keeps the modifier state for the whole process, so it is reset here to keep held keys out
  // of later tests.
  SDL_SetModState(KMOD_NONE);
}

TEST_F(BackendWindowTest, PressesOutsideTheClientAreaAreDropped) {
  struct Place {
    int32_t x, y;
    bool inside;
  };
  const Place places[] = {
      {0, 0, true},        {kWidth - 1, kHeight - 1, true},
      {-1, 10, false},     {10, -1, false},
      {kWidth, 10, false}, {10, kHeight, false},
      {-50000, -7, false}, {kWidth + 300, kHeight + 300, false},
  };
  for (const Place& place : places)
    PushMouseDown(kKey, place.x, place.y, SDL_BUTTON_LEFT);
  PushExposed(kKey);  // marks the end
  for (const Place& place : places) {
    if (!place.inside) continue;
    const Event event = NextEvent();
    EXPECT_EQ(event.kind, EventKind::kMouseDown);
    EXPECT_EQ(event.x, place.x);
    EXPECT_EQ(event.y, place.y);
  }
  EXPECT_EQ(NextEvent().kind, EventKind::kExposed) << "a press outside came through";

  // The client area is the one of the moment of the press: a press made before the window
  // shrank counts, the same press after it does not; so does one made while the window was
  // larger for a moment, though SDL keeps only the last of the size changes waiting.
  PushMouseDown(kKey, kWidth - 5, kHeight - 5, SDL_BUTTON_LEFT);
  backend::SetClientSize(kKey, kWidth / 2, kHeight / 2);
  PushMouseDown(kKey, kWidth - 5, kHeight - 5, SDL_BUTTON_LEFT);
  PushResized(kKey, kWidth * 2, kHeight * 2);
  PushMouseDown(kKey, kWidth * 2 - 1, kHeight * 2 - 1, SDL_BUTTON_LEFT);
  PushResized(kKey, kWidth, kHeight);
  PushExposed(kKey);
  Event event = NextEvent();
  EXPECT_EQ(event.kind, EventKind::kMouseDown);
  EXPECT_EQ(event.x, kWidth - 5);
  event = NextEvent();
  EXPECT_EQ(event.kind, EventKind::kMouseDown);
  EXPECT_EQ(event.x, kWidth * 2 - 1);
  EXPECT_EQ(NextEvent().kind, EventKind::kResized);
  EXPECT_EQ(NextEvent().kind, EventKind::kExposed) << "a press outside came through";
}

TEST_F(BackendWindowTest, WindowEventsAndQuitAreTranslatedOthersDropped) {
  // Events the caller is not told about are dropped on the way.
  backend::SdlWithLock([] {
    // The key press is queued ahead of the others, so the first NextEvent below has to pass over
    // it to reach the exposure.
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    SDL_PushEvent(&key);
  });
  PushExposed(kKey);
  PushClose(kKey);
  PushQuit();

  Event event = NextEvent();
  EXPECT_EQ(event.kind, EventKind::kExposed);
  EXPECT_EQ(event.window, kKey);
  event = NextEvent();
  EXPECT_EQ(event.kind, EventKind::kClose);
  EXPECT_EQ(event.window, kKey);
  // Quit is fetched with WaitEvent so that the blocking call is covered by the same sequence; it
  // is already queued, so the call returns.
  ASSERT_TRUE(backend::WaitEvent(event));
  EXPECT_EQ(event.kind, EventKind::kQuit);
  // An empty queue shows that the key press was dropped, not merely put off.
  EXPECT_FALSE(backend::PollEvent(event));
}

TEST_F(BackendWindowTest, EventsOfAClosedWindowAreDropped) {
  backend::WindowSpec spec;
  spec.key = 99;
  spec.width = 30;
  spec.height = 30;
  ASSERT_TRUE(backend::OpenWindow(spec));
  PushMouseDown(99, 1, 1, SDL_BUTTON_LEFT);
  PushClose(99);
  // Both events are still queued when their window goes away. The exposure pushed next for the
  // fixture's window must therefore be the first and only event to come out.
  backend::CloseWindow(99);
  PushExposed(kKey);
  EXPECT_EQ(NextEvent().kind, EventKind::kExposed);
  Event event;
  EXPECT_FALSE(backend::PollEvent(event));
}

// Another client destroying a window (simulated through the backend's own path) is reported
// as its close box; shown again, the window is made anew as it was, pixels and all.
TEST_F(BackendWindowTest, AWindowLostIsReportedClosedAndMadeAnewWhenShown) {
  backend::SetTitle(kKey, "GameOver");
  backend::SetSizeLimits(kKey, 50, 40, 300, 200);
  Pixels pixels(kWidth, kHeight, 0xFF204060u);
  pixels.At(3, 4) = 0xFFFFFFFFu;
  backend::Present(kKey, pixels.View(), Rect{0, 0, kWidth, kHeight});
  backend::Flush();
  SDL_Window* old = backend::SdlWindowForKey(kKey);
  int oldX = 0, oldY = 0;
  SDL_GetWindowPosition(old, &oldX, &oldY);

  ASSERT_TRUE(test_desktop::DestroyByOthers(kKey));
  ASSERT_TRUE(test_desktop::DestroyByOthers(kKey));  // told once all the same
  Event event = NextEvent();
  EXPECT_EQ(event.kind, EventKind::kClose);
  EXPECT_EQ(event.window, kKey);
  EXPECT_FALSE(backend::PollEvent(event));
  EXPECT_FALSE(backend::IsVisible(kKey));

  // What is drawn meanwhile goes nowhere, and is kept.
  pixels.At(100, 80) = 0xFF00FF00u;
  backend::Present(kKey, pixels.View(), Rect{100, 80, 1, 1});
  backend::HideWindow(kKey);
  backend::Flush();

  backend::ShowWindow(kKey);
  SDL_Window* fresh = backend::SdlWindowForKey(kKey);
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(SDL_GetWindowID(fresh), SDL_GetWindowID(old));
  EXPECT_TRUE(backend::IsVisible(kKey));
  EXPECT_STREQ(SDL_GetWindowTitle(fresh), "GameOver");
  int x = 0, y = 0, width = 0, height = 0, minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;
  SDL_GetWindowPosition(fresh, &x, &y);
  SDL_GetWindowSize(fresh, &width, &height);
  SDL_GetWindowMinimumSize(fresh, &minWidth, &minHeight);
  SDL_GetWindowMaximumSize(fresh, &maxWidth, &maxHeight);
  EXPECT_EQ(x, oldX);
  EXPECT_EQ(y, oldY);
  EXPECT_EQ(width, kWidth);
  EXPECT_EQ(height, kHeight);
  EXPECT_EQ(minWidth, 50);
  EXPECT_EQ(minHeight, 40);
  EXPECT_EQ(maxWidth, 300);
  EXPECT_EQ(maxHeight, 200);
  EXPECT_NE(SDL_GetWindowFlags(fresh) & SDL_WINDOW_RESIZABLE, 0u);
  backend::Flush();
  EXPECT_EQ(SurfacePixel(0, 0), 0xFF204060u);
  EXPECT_EQ(SurfacePixel(3, 4), 0xFFFFFFFFu);
  EXPECT_EQ(SurfacePixel(100, 80), 0xFF00FF00u);

  // The window made anew is an ordinary window again.
  PushMouseDown(kKey, 5, 6, SDL_BUTTON_LEFT);
  Drain();
  ASSERT_TRUE(test_desktop::DestroyByOthers(kKey));
  EXPECT_EQ(NextEvent().kind, EventKind::kClose);
}

TEST_F(BackendWindowTest, ACloseWaitingForAWindowMadeAnewIsDropped) {
  ASSERT_TRUE(test_desktop::DestroyByOthers(kKey));
  backend::ShowWindow(kKey);  // before the close was read
  Event event;
  while (backend::PollEvent(event))
    EXPECT_NE(event.kind, EventKind::kClose);
  EXPECT_TRUE(backend::IsVisible(kKey));
  ASSERT_TRUE(test_desktop::DestroyByOthers(kKey));
  EXPECT_EQ(NextEvent().kind, EventKind::kClose);
  EXPECT_FALSE(test_desktop::DestroyByOthers(kKey + 1));  // no such window
}

TEST(BackendPendingRects, MergesWhatTouchesKeepsApartWhatDoesNot) {
  backend::sdl::PendingRects pending;
  pending.Add(Rect{0, 0, 10, 10});
  pending.Add(Rect{5, 5, 10, 10});  // overlaps
  pending.Add(Rect{15, 0, 5, 5});   // shares an edge with the merged box
  pending.Add(Rect{50, 50, 4, 4});  // apart
  pending.Add(Rect{60, 60, 0, 4});  // empty
  // The first two join into a box reaching 15, 15, the third touches it at x = 15 and widens it to
  // 20, and the empty one is ignored. That leaves 20 x 15 at the origin and the separate box at
  // 50, 50.
  ASSERT_EQ(pending.Rects().size(), 2u);
  EXPECT_EQ(pending.Rects()[0].x, 0);
  EXPECT_EQ(pending.Rects()[0].width, 20);
  EXPECT_EQ(pending.Rects()[0].height, 15);
  EXPECT_EQ(pending.Rects()[1].x, 50);

  // A box that bridges two others swallows both.
  pending.Add(Rect{10, 10, 45, 45});
  // The new box spans 10 to 55 both ways and so overlaps both others; their union starts at 0 and
  // is 55 wide.
  ASSERT_EQ(pending.Rects().size(), 1u);
  EXPECT_EQ(pending.Rects()[0].width, 55);
  // Take hands over the collected boxes and leaves the collection empty.
  EXPECT_EQ(pending.Take().size(), 1u);
  EXPECT_TRUE(pending.Empty());
}

TEST(BackendPendingRects, TooManyCollapseIntoOneBoxCoveringAll) {
  backend::sdl::PendingRects pending;
  // The loop runs to kMaxRects inclusive, adding one rectangle more than the limit. They are 2 x 2
  // and step by 10 and 5, so no two touch and only the limit can force them together.
  for (int32_t i = 0; i <= static_cast<int32_t>(backend::sdl::PendingRects::kMaxRects); ++i) {
    pending.Add(Rect{i * 10, i * 5, 2, 2});
  }
  ASSERT_EQ(pending.Rects().size(), 1u);
  const Rect all = pending.Rects()[0];
  const int32_t last = static_cast<int32_t>(backend::sdl::PendingRects::kMaxRects);
  EXPECT_EQ(all.x, 0);
  EXPECT_EQ(all.y, 0);
  // The last rectangle starts at last * 10 and is 2 wide, and the first starts at 0, so the box
  // covering all ends exactly here.
  EXPECT_EQ(all.x + all.width, last * 10 + 2);
  EXPECT_EQ(all.y + all.height, last * 5 + 2);
}

TEST(BackendDisplay, MetricsCursorsAndTicks) {
  backend::DisplayMetrics metrics;
  ASSERT_TRUE(backend::QueryDisplayMetrics(metrics));
  EXPECT_GT(metrics.width, 0);
  EXPECT_GT(metrics.height, 0);
  // The offscreen driver has no cursors: setting them is quietly nothing.
  for (int i = 0; i < backend::kCursorCount; ++i) {
    backend::SetCursor(static_cast<backend::Cursor>(i));
  }
  const uint32_t before = backend::Ticks();
  EXPECT_GE(backend::Ticks(), before);
}

TEST(BackendText, LineBecomesACoverageMask) {
  backend::TextMask mask;
  std::string error;
  ASSERT_TRUE(backend::RenderTextLine("Black wins with Five-in-a-row.", 13, mask, error)) << error;
  EXPECT_GT(mask.width, mask.height);
  EXPECT_GE(mask.height, 13);
  ASSERT_EQ(mask.coverage.size(), static_cast<size_t>(mask.width) * mask.height);
  int solid = 0, blank = 0;
  for (uint8_t c : mask.coverage) {
    solid += c == 255;
    blank += c == 0;
  }
  EXPECT_GT(solid, 0);
  EXPECT_GT(blank, solid);

  // A bigger size gives a bigger line; the first size is still served right after.
  backend::TextMask big;
  ASSERT_TRUE(backend::RenderTextLine("Black wins with Five-in-a-row.", 26, big, error)) << error;
  EXPECT_GT(big.width, mask.width * 3 / 2);
  backend::TextMask again;
  ASSERT_TRUE(backend::RenderTextLine("Black wins with Five-in-a-row.", 13, again, error)) << error;
  EXPECT_EQ(again.coverage, mask.coverage);
}

TEST(BackendText, EmptyLineIsAZeroWidthMaskAndBadSizesFail) {
  backend::TextMask mask;
  mask.width = 5;
  mask.coverage.assign(5, 1);
  std::string error;
  EXPECT_TRUE(backend::RenderTextLine("", 13, mask, error));
  EXPECT_EQ(mask.width, 0);
  EXPECT_TRUE(mask.coverage.empty());
  EXPECT_FALSE(backend::RenderTextLine("x", 0, mask, error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(backend::RenderTextLine("x", -4, mask, error));
}

// Without any font the line fails and says why, the same however often it is asked for; the
// backend itself writes nothing (the graphics library says it once).
TEST(BackendTextDeathTest, MissingFontFailsWithItsReason) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const std::string path = ::testing::TempDir() + "tavorin_empty_fonts.conf";
        std::FILE* file = std::fopen(path.c_str(), "w");
        if (file == nullptr) std::_Exit(3);
        std::fputs("<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n", file);
        std::fclose(file);
        setenv("FONTCONFIG_FILE", path.c_str(), 1);
        backend::TextMask mask;
        std::string first;
        std::string second;
        const bool drawn = backend::RenderTextLine("Game is a draw.", 13, mask, first) ||
                           backend::RenderTextLine("Game is a draw.", 13, mask, second);
        const bool said =
            first == "fontconfig found none; install fonts-dejavu-core" && second == first;
        std::fprintf(stdout, "%s\n%s\n", first.c_str(), second.c_str());
        std::_Exit(drawn || !said ? 1 : 0);
      },
      ::testing::ExitedWithCode(0), "^$");
}

TEST(BackendLifecycle, StopIsIdempotentAndStartWorksAgain) {
  backend::Stop();
  backend::Stop();
  Event event;
  // Poll and flush must cope with a stopped backend: there is no event and nothing to show.
  EXPECT_FALSE(backend::PollEvent(event));
  backend::Flush();
  std::string error;
  ASSERT_TRUE(backend::Start(error)) << error;
  // Starting a running backend succeeds too. It is left running at the end because later tests and
  // the environment's TearDown expect it so.
  ASSERT_TRUE(backend::Start(error)) << error;
  backend::WindowSpec spec;
  spec.key = 5;
  spec.width = 20;
  spec.height = 20;
  EXPECT_TRUE(backend::OpenWindow(spec));
  backend::CloseWindow(5);
}

}  // namespace
