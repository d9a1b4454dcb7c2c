// The Win32 desktop backend against the real window services (run under Wine): window frames
// and placement, what Present puts on the window and what WM_PAINT restores, the desktop's
// messages coming back as events, cursors and text lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/backend/win32/win32_context.h"
#include "platform/backend/win32/win32_process.h"
#include "tests/support/win32/win32_window_handle.h"

namespace {

using backend::Event;
using backend::EventKind;

// At this size Pattern gives each pixel its own colour: red spans 4 * 63 = 252 and green 5 * 47 =
// 235, both below 256, so neither repeats.
constexpr int32_t kWidth = 64;
constexpr int32_t kHeight = 48;

// The backend is started once for the whole suite and shared by its tests, so each test has to
// leave no windows and no events behind. Tests open windows through Open, which notes the key for
// TearDown.
class Win32BackendTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    ASSERT_TRUE(backend::Start(error)) << error;
  }
  static void TearDownTestSuite() { backend::Stop(); }

  // Closes the windows first and drains afterwards, so that events caused by the closing do not
  // reach the next test.
  void TearDown() override {
    for (int32_t key : opened_)
      backend::CloseWindow(key);
    Drain();
  }

  // Opens a window and forgets the events of its creation.
  HWND Open(int32_t key, int32_t x = 200, int32_t y = 100, int32_t width = kWidth,
            int32_t height = kHeight, backend::Frame frame = {}) {
    backend::WindowSpec spec;
    spec.key = key;
    spec.clientX = x;
    spec.clientY = y;
    spec.width = width;
    spec.height = height;
    spec.frame = frame;
    // An EXPECT, because gtest's ASSERT macros return without a value and cannot stand in a
    // function that returns a handle.
    EXPECT_TRUE(backend::OpenWindow(spec));
    opened_.push_back(key);
    Drain();
    return backend::win32::WindowHandle(key);
  }

  // UpdateWindow has the pending WM_PAINT handled at once. The first paint and its events are then
  // over before the test begins to look at events or pixels.
  HWND OpenShown(int32_t key) {
    HWND hwnd = Open(key);
    backend::ShowWindow(key);
    UpdateWindow(hwnd);
    Drain();
    return hwnd;
  }

  // Polling also carries posted window messages through the window procedure, so a test that posts
  // messages sees their events in what this returns.
  static std::vector<Event> Drain() {
    std::vector<Event> events;
    Event event;
    while (backend::PollEvent(event))
      events.push_back(event);
    return events;
  }

  // The client pixels as the window shows them, 0x00RRGGBB.
  static std::vector<uint32_t> ReadClient(HWND hwnd, int32_t width, int32_t height) {
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    HDC windowDc = GetDC(hwnd);
    HDC memoryDc = CreateCompatibleDC(windowDc);
    // Top-down rows put pixel (x, y) at y * width + x, the same layout as Pattern, so the two can
    // be compared index by index.
    const BITMAPINFO info = backend::win32::TopDownDib(width, height);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(memoryDc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memoryDc, bitmap);
    BitBlt(memoryDc, 0, 0, width, height, windowDc, 0, 0, SRCCOPY);
    // GDI may batch its drawing; the flush makes sure the copy has arrived before the bitmap's
    // memory is read directly.
    GdiFlush();
    const auto* read = static_cast<const uint32_t*>(bits);
    // The top byte of a 32-bit DIB pixel carries no colour, so it is masked off here and in the
    // expected values.
    for (size_t i = 0; i < pixels.size(); ++i)
      pixels[i] = read[i] & 0x00FFFFFFu;
    // A bitmap cannot be deleted properly while it is selected into a device context, so the old
    // one goes back first.
    SelectObject(memoryDc, old);
    DeleteObject(bitmap);
    DeleteDC(memoryDc);
    ReleaseDC(hwnd, windowDc);
    return pixels;
  }

  // A picture in which every pixel differs, with alpha bytes that must not matter.
  static std::vector<uint32_t> Pattern(int32_t width, int32_t height, uint32_t seed) {
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int32_t y = 0; y < height; ++y) {
      for (int32_t x = 0; x < width; ++x) {
        // With seed 1, pixel (10, 12) has red 41, green 63, blue 83 and alpha 0, which makes
        // 0x00293F53. The seed moves red and green, while blue depends on the position alone.
        const uint32_t r = (static_cast<uint32_t>(x) * 4 + seed) & 0xFF;
        const uint32_t g = (static_cast<uint32_t>(y) * 5 + seed * 3) & 0xFF;
        const uint32_t b = (static_cast<uint32_t>(x + y) * 3 + 17) & 0xFF;
        const uint32_t a = (x % 3 == 0) ? 0xFF : (x % 3 == 1 ? 0x00 : 0x80);
        pixels[static_cast<size_t>(y) * width + x] = a << 24 | r << 16 | g << 8 | b;
      }
    }
    return pixels;
  }

  // `pixels` must hold kWidth * kHeight values, since the view's stride is kWidth.
  static void PresentAll(int32_t key, const std::vector<uint32_t>& pixels) {
    backend::Present(key, {pixels.data(), kWidth, kHeight, kWidth}, {0, 0, kWidth, kHeight});
  }

  // Keys to close in TearDown. A key is added even when opening it failed or its window is
  // destroyed later in the test.
  std::vector<int32_t> opened_;
};

// A frame request with the style bits that must all be set and those of which none may be.
struct FrameCase {
  const char* name;
  backend::Frame frame;
  DWORD present;
  DWORD absent;
};

TEST_F(Win32BackendTest, WindowsAreCreatedHiddenWithTheClientAreaWhereAsked) {
  const FrameCase cases[] = {
      {"full frame",
       {},
       WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX,
       WS_POPUP},
      {"fixed dialog",
       {true, false, true, false, false},
       WS_CAPTION | WS_SYSMENU,
       WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_POPUP},
      {"no frame",
       {false, false, false, false, false},
       WS_POPUP,
       WS_CAPTION | WS_THICKFRAME | WS_SYSMENU},
  };
  int32_t key = 10;
  // The keys run 11, 12, 13, and all three windows stay open until TearDown.
  for (const FrameCase& c : cases) {
    SCOPED_TRACE(c.name);
    HWND hwnd = Open(++key, 200, 100, 551, 457, c.frame);
    ASSERT_NE(hwnd, nullptr);
    EXPECT_FALSE(IsWindowVisible(hwnd));
    EXPECT_FALSE(backend::IsVisible(key));
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE));
    // Compared with the whole mask instead of with 0, because WS_CAPTION consists of two bits and
    // one of them alone would not do.
    EXPECT_EQ(style & c.present, c.present);
    EXPECT_EQ(style & c.absent, 0u);
    RECT client{};
    GetClientRect(hwnd, &client);
    EXPECT_EQ(client.right - client.left, 551);
    EXPECT_EQ(client.bottom - client.top, 457);
    // The requested position is that of the client area, so its origin is checked in screen
    // coordinates and not the corner of the frame.
    POINT origin{0, 0};
    ClientToScreen(hwnd, &origin);
    EXPECT_EQ(origin.x, 200);
    EXPECT_EQ(origin.y, 100);
  }
}

// Each attempt has one thing wrong: the key 20 with a valid size, then the free key 21 with width
// 0, then with height -1 after the width is put right. The final check shows that the refusals
// left no window under 21.
TEST_F(Win32BackendTest, OpenWindowRefusesATakenKeyAndAnEmptySize) {
  Open(20);
  backend::WindowSpec spec;
  spec.key = 20;
  spec.width = 10;
  spec.height = 10;
  EXPECT_FALSE(backend::OpenWindow(spec));
  spec.key = 21;
  spec.width = 0;
  EXPECT_FALSE(backend::OpenWindow(spec));
  spec.width = 10;
  spec.height = -1;
  EXPECT_FALSE(backend::OpenWindow(spec));
  EXPECT_EQ(backend::win32::WindowHandle(21), nullptr);
}

TEST_F(Win32BackendTest, ShowHideAndTitle) {
  HWND hwnd = Open(30);
  backend::SetTitle(30, "Tavorin \xC3\xBC");  // UTF-8 for u with diaeresis
  wchar_t title[32] = {};
  GetWindowTextW(hwnd, title, 32);
  EXPECT_EQ(std::wstring(title), L"Tavorin \u00FC");
  backend::ShowWindow(30);
  EXPECT_TRUE(backend::IsVisible(30));
  // Showing a window also brings it to the foreground.
  EXPECT_EQ(GetForegroundWindow(), hwnd);
  backend::HideWindow(30);
  EXPECT_FALSE(backend::IsVisible(30));
  EXPECT_FALSE(backend::IsVisible(31));  // no such window
}

TEST_F(Win32BackendTest, PresentShowsThePixelsWithoutAlpha) {
  HWND hwnd = OpenShown(40);
  const std::vector<uint32_t> picture = Pattern(kWidth, kHeight, 7);
  // The alpha bytes cycle through 0xFF, 0x00 and 0x80 by column, so any blending with alpha would
  // change the colours shown.
  PresentAll(40, picture);
  backend::Flush();
  const std::vector<uint32_t> shown = ReadClient(hwnd, kWidth, kHeight);
  for (size_t i = 0; i < picture.size(); ++i) {
    ASSERT_EQ(shown[i], picture[i] & 0x00FFFFFFu) << "pixel " << i % kWidth << ", " << i / kWidth;
  }
}

TEST_F(Win32BackendTest, PresentChangesOnlyTheDirtyRectangleInsideTheWindow) {
  HWND hwnd = OpenShown(41);
  const std::vector<uint32_t> first = Pattern(kWidth, kHeight, 1);
  // Red differs by 89 between the seeds 1 and 90, so each pixel tells which of the two pictures it
  // came from.
  const std::vector<uint32_t> second = Pattern(kWidth, kHeight, 90);
  PresentAll(41, first);
  const backend::PixelView view{second.data(), kWidth, kHeight, kWidth};
  // Covers x 10 to 14 and y 12 to 14; the source is read at the same coordinates as the target.
  backend::Present(41, view, {10, 12, 5, 3});
  // Rectangles reaching past the window are cut to it; ones outside change nothing.
  backend::Present(41, view, {-20, -20, 25, 24});  // reaches (0..4, 0..3)
  // Only two pixels remain inside, (62, 47) and (63, 47). The next rectangle begins at the first
  // column outside, and the last has no width.
  backend::Present(41, view, {kWidth - 2, kHeight - 1, 100, 100});
  backend::Present(41, view, {kWidth, 0, 10, 10});
  backend::Present(41, view, {0, 0, 0, kHeight});
  backend::Flush();
  const std::vector<uint32_t> shown = ReadClient(hwnd, kWidth, kHeight);
  for (int32_t y = 0; y < kHeight; ++y) {
    for (int32_t x = 0; x < kWidth; ++x) {
      const bool changed = (x >= 10 && x < 15 && y >= 12 && y < 15) || (x < 5 && y < 4) ||
                           (x >= kWidth - 2 && y >= kHeight - 1);
      const size_t i = static_cast<size_t>(y) * kWidth + x;
      ASSERT_EQ(shown[i], (changed ? second[i] : first[i]) & 0x00FFFFFFu)
          << "pixel " << x << ", " << y;
    }
  }
}

TEST_F(Win32BackendTest, PresentReadsRowsByTheStrideOfTheView) {
  HWND hwnd = OpenShown(42);
  // The nine extra values per row are magenta. If width were taken for stride, the picture would
  // slip by nine pixels with each row and the filler would show.
  const int32_t stride = kWidth + 9;
  std::vector<uint32_t> wide(static_cast<size_t>(stride) * kHeight, 0xFFFF00FFu);
  const std::vector<uint32_t> picture = Pattern(kWidth, kHeight, 33);
  for (int32_t y = 0; y < kHeight; ++y) {
    std::copy_n(picture.begin() + static_cast<ptrdiff_t>(y) * kWidth, kWidth,
                wide.begin() + static_cast<ptrdiff_t>(y) * stride);
  }
  backend::Present(42, {wide.data(), kWidth, kHeight, stride}, {0, 0, kWidth, kHeight});
  const std::vector<uint32_t> shown = ReadClient(hwnd, kWidth, kHeight);
  for (size_t i = 0; i < picture.size(); ++i)
    ASSERT_EQ(shown[i], picture[i] & 0x00FFFFFFu);
}

TEST_F(Win32BackendTest, PaintingRestoresThePresentedPixelsAndReportsExposed) {
  // Presented while hidden, shown afterwards: the first paint comes from the copy.
  HWND hwnd = Open(43);
  const std::vector<uint32_t> picture = Pattern(kWidth, kHeight, 55);
  PresentAll(43, picture);
  backend::ShowWindow(43);
  UpdateWindow(hwnd);
  EXPECT_EQ(ReadClient(hwnd, kWidth, kHeight)[5 * kWidth + 5], picture[5 * kWidth + 5] & 0xFFFFFF);

  // Something else paints over the window; a repaint brings the picture back.
  HDC dc = GetDC(hwnd);
  const RECT all{0, 0, kWidth, kHeight};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  ReleaseDC(hwnd, dc);
  // Empties the queue so that the first event found below belongs to the repaint.
  Drain();
  // UpdateWindow sends WM_PAINT only if something is invalid, so the area is invalidated first;
  // FALSE leaves out the erasing of the background.
  InvalidateRect(hwnd, nullptr, FALSE);
  UpdateWindow(hwnd);
  const std::vector<uint32_t> shown = ReadClient(hwnd, kWidth, kHeight);
  for (size_t i = 0; i < picture.size(); ++i)
    ASSERT_EQ(shown[i], picture[i] & 0x00FFFFFFu);
  const std::vector<Event> events = Drain();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.front().kind, EventKind::kExposed);
  EXPECT_EQ(events.front().window, 43);
}

// The window stays hidden throughout: messages posted to its handle reach the window procedure all
// the same. Presses at both corners, (0, 0) and (63, 47), must count as inside.
TEST_F(Win32BackendTest, MousePressesOfEveryButtonBecomeMouseDownEvents) {
  HWND hwnd = Open(50);
  struct Press {
    UINT message;
    WPARAM wParam;
    int32_t x, y;
    int32_t button, keys;
  };
  const Press presses[] = {
      {WM_LBUTTONDOWN, MK_LBUTTON, 10, 20, 1, 0},
      {WM_MBUTTONDOWN, MK_MBUTTON | MK_SHIFT, 0, 0, 2, backend::kKeyShift},
      {WM_RBUTTONDOWN, MK_RBUTTON | MK_CONTROL, 63, 47, 3, backend::kKeyControl},
      {WM_XBUTTONDOWN, MAKEWPARAM(MK_XBUTTON1, XBUTTON1), 5, 6, 4, 0},
      {WM_XBUTTONDOWN, MAKEWPARAM(MK_XBUTTON2 | MK_SHIFT | MK_CONTROL, XBUTTON2), 7, 8, 5,
       backend::kKeyShift | backend::kKeyControl},
  };
  for (const Press& p : presses) {
    // The casts to WORD keep a negative coordinate to its own half of lParam: -3 becomes 0xFFFD,
    // which reads as -3 again when taken as signed 16 bits.
    PostMessageW(hwnd, p.message, p.wParam,
                 MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y)));
  }
  // Presses outside the client area, as a captured mouse brings them, are nobody's.
  RECT client{};
  GetClientRect(hwnd, &client);
  // client.right and client.bottom are the first column and row outside, so both edges are tested
  // at their nearest miss.
  const POINT outside[] = {{-3, -4}, {-1, 10}, {10, -1}, {client.right, 10}, {10, client.bottom}};
  for (const POINT& p : outside) {
    PostMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON,
                 MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y)));
  }
  // Releases, double clicks of another class style and moves are not reported.
  PostMessageW(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(1, 1));
  PostMessageW(hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
  const std::vector<Event> events = Drain();
  // The exact count also proves that the outside presses, the release and the move gave no event.
  ASSERT_EQ(events.size(), std::size(presses));
  for (size_t i = 0; i < events.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(events[i].kind, EventKind::kMouseDown);
    EXPECT_EQ(events[i].window, 50);
    EXPECT_EQ(events[i].x, presses[i].x);
    EXPECT_EQ(events[i].y, presses[i].y);
    EXPECT_EQ(events[i].button, presses[i].button);
    EXPECT_EQ(events[i].keys, presses[i].keys);
  }
}

// The client area of the moment of the press: a press made before the window shrank counts,
// though the shrinking is carried out (and reported) at once; the same press after it does not.
TEST_F(Win32BackendTest, APressCountsInTheClientAreaItWasMadeIn) {
  HWND hwnd = Open(56, 200, 100, 400, 300);
  RECT client{};
  GetClientRect(hwnd, &client);
  const LPARAM nearTheCorner = MAKELPARAM(client.right - 5, client.bottom - 5);
  PostMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, nearTheCorner);
  // The posted press is still waiting while this call resizes the window directly, which is why
  // the resize event comes first below. In a 400 by 300 area the press is at (395, 295), well
  // outside the 200 by 150 that remains.
  backend::SetClientSize(56, client.right / 2, client.bottom / 2);
  PostMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, nearTheCorner);
  const std::vector<Event> events = Drain();
  ASSERT_EQ(events.size(), 2u) << "a press outside the client area came through";
  EXPECT_EQ(events[0].kind, EventKind::kResized);
  EXPECT_EQ(events[1].kind, EventKind::kMouseDown);
}

// Windows' default handling of WM_CLOSE destroys the window, so its survival shows that the
// backend answers the message itself and leaves the decision to the caller.
TEST_F(Win32BackendTest, CloseIsReportedAndTheWindowStays) {
  HWND hwnd = Open(51);
  PostMessageW(hwnd, WM_CLOSE, 0, 0);
  Event event;
  ASSERT_TRUE(backend::WaitEvent(event));
  EXPECT_EQ(event.kind, EventKind::kClose);
  EXPECT_EQ(event.window, 51);
  EXPECT_TRUE(IsWindow(hwnd));
  EXPECT_EQ(backend::win32::WindowHandle(51), hwnd);
}

TEST_F(Win32BackendTest, ClosingAWindowDropsItsQueuedEvents) {
  HWND first = Open(52);
  HWND second = Open(53);
  SendMessageW(first, WM_CLOSE, 0, 0);  // sent: queued in the backend at once
  SendMessageW(second, WM_CLOSE, 0, 0);
  // Only the events of key 52 may go: the close of 53, queued after it, has to survive.
  backend::CloseWindow(52);
  EXPECT_FALSE(IsWindow(first));
  const std::vector<Event> events = Drain();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].window, 53);
}

// A window destroyed without CloseWindow (as the system may destroy the thread's windows) is
// reported as its close box; shown again, it is made anew as it was, pixels and all.
TEST_F(Win32BackendTest, AWindowDestroyedByOthersIsReportedClosedAndMadeAnewWhenShown) {
  // A position other than Open's default, so that the check after the remaking cannot pass by way
  // of the default.
  HWND old = Open(55, 260, 140);
  backend::SetTitle(55, "GameOver");
  RECT oldClient{};
  GetClientRect(old, &oldClient);
  const std::vector<uint32_t> pattern = Pattern(kWidth, kHeight, 7);
  PresentAll(55, pattern);
  DestroyWindow(old);
  // Polling reports the loss as a single close event. Afterwards the key still exists for the
  // backend but has no handle.
  std::vector<Event> events = Drain();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, EventKind::kClose);
  EXPECT_EQ(events[0].window, 55);
  EXPECT_FALSE(backend::IsVisible(55));
  EXPECT_EQ(backend::win32::WindowHandle(55), nullptr);
  // Calls on a key whose window is gone must be harmless. The width of 128 asked for here is not
  // remembered: the new window is expected to have the old client size.
  backend::HideWindow(55);
  backend::SetClientSize(55, kWidth * 2, kHeight);
  const std::vector<uint32_t> later = Pattern(kWidth, kHeight, 91);
  PresentAll(55, later);  // kept for the window made anew

  backend::ShowWindow(55);
  // Windows may reuse handle values, so the new handle is checked with IsWindow and not compared
  // with the old one.
  HWND fresh = backend::win32::WindowHandle(55);
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(IsWindow(fresh));
  EXPECT_TRUE(backend::IsVisible(55));
  wchar_t title[32] = {};
  GetWindowTextW(fresh, title, 32);
  EXPECT_EQ(std::wstring(title), L"GameOver");
  RECT client{};
  GetClientRect(fresh, &client);
  EXPECT_EQ(client.right, oldClient.right);
  EXPECT_EQ(client.bottom, oldClient.bottom);
  POINT origin{0, 0};
  ClientToScreen(fresh, &origin);
  EXPECT_EQ(origin.x, 260);
  EXPECT_EQ(origin.y, 140);
  UpdateWindow(fresh);
  const std::vector<uint32_t> shown = ReadClient(fresh, kWidth, kHeight);
  for (size_t i = 0; i < shown.size(); ++i)
    ASSERT_EQ(shown[i], backend::win32::ToDibPixel(later[i])) << "pixel " << i;
  // Making the window anew must not produce another close event.
  for (const Event& event : Drain())
    EXPECT_NE(event.kind, EventKind::kClose);

  // A close still waiting when the window is made anew was about the window that went.
  DestroyWindow(fresh);
  backend::ShowWindow(55);
  for (const Event& event : Drain())
    EXPECT_NE(event.kind, EventKind::kClose);
  EXPECT_TRUE(backend::IsVisible(55));
}

TEST_F(Win32BackendTest, QuitAndEndOfSessionBecomeQuit) {
  HWND hwnd = Open(54);
  // WM_QUIT belongs to the thread and not to a window, so it can only be met by fetching messages.
  PostQuitMessage(0);
  Event event;
  ASSERT_TRUE(backend::WaitEvent(event));
  EXPECT_EQ(event.kind, EventKind::kQuit);
  // The wParam of WM_ENDSESSION says whether the session really ends. The message is sent, not
  // posted, so its event is already queued when PollEvent is called.
  SendMessageW(hwnd, WM_ENDSESSION, TRUE, 0);
  ASSERT_TRUE(backend::PollEvent(event));
  EXPECT_EQ(event.kind, EventKind::kQuit);
  SendMessageW(hwnd, WM_ENDSESSION, FALSE, 0);  // the session goes on
  EXPECT_FALSE(backend::PollEvent(event));
}

TEST_F(Win32BackendTest, ClientSizeChangesAreReportedOnceAndKeepThePlace) {
  HWND hwnd = Open(60, 300, 200);
  backend::SetClientSize(60, 120, 90);
  std::vector<Event> events = Drain();
  // One call, one event: the several messages Windows sends during a size change must not each be
  // reported.
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, EventKind::kResized);
  EXPECT_EQ(events[0].width, 120);
  EXPECT_EQ(events[0].height, 90);
  RECT client{};
  GetClientRect(hwnd, &client);
  EXPECT_EQ(client.right, 120);
  EXPECT_EQ(client.bottom, 90);
  // The client origin must stay where it was while the size changes.
  POINT origin{0, 0};
  ClientToScreen(hwnd, &origin);
  EXPECT_EQ(origin.x, 300);
  EXPECT_EQ(origin.y, 200);
  backend::SetClientSize(60, 120, 90);  // the same size: nothing to report
  backend::SetClientSize(60, 0, 50);    // no size: ignored
  EXPECT_TRUE(Drain().empty());
}

TEST_F(Win32BackendTest, SizeLimitsBoundTheClientArea) {
  HWND hwnd = Open(61);
  backend::SetSizeLimits(61, 150, 120, 300, 250);  // the window grows to the minimum at once
  RECT client{};
  GetClientRect(hwnd, &client);
  EXPECT_EQ(client.right, 150);
  EXPECT_EQ(client.bottom, 120);

  MINMAXINFO info{};
  // Larger than any limit set above, so the expected maximum can only come from the window
  // procedure filling in the structure.
  info.ptMaxSize = {10000, 10000};
  info.ptMaxTrackSize = {10000, 10000};
  SendMessageW(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  RECT minimum{0, 0, 150, 120};
  RECT maximum{0, 0, 300, 250};
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE));
  // Track sizes include the frame whereas the limits are client sizes, so the expected values are
  // widened by the window's own style. The rectangle's left and top turn negative, hence the
  // differences below.
  AdjustWindowRectEx(&minimum, style, FALSE, 0);
  AdjustWindowRectEx(&maximum, style, FALSE, 0);
  EXPECT_EQ(info.ptMinTrackSize.x, minimum.right - minimum.left);
  EXPECT_EQ(info.ptMinTrackSize.y, minimum.bottom - minimum.top);
  EXPECT_EQ(info.ptMaxTrackSize.x, maximum.right - maximum.left);
  EXPECT_EQ(info.ptMaxTrackSize.y, maximum.bottom - maximum.top);

  // Asked for more than the maximum, the window stops at it.
  backend::SetClientSize(61, 400, 400);
  GetClientRect(hwnd, &client);
  EXPECT_EQ(client.right, 300);
  EXPECT_EQ(client.bottom, 250);
}

TEST_F(Win32BackendTest, CursorsAreTheDesktopsStandardOnes) {
  backend::SetCursor(backend::Cursor::kHand);
  // Loading a system cursor with a null instance yields a shared handle, so the same cursor
  // compares equal each time.
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_HAND));
  backend::SetCursor(backend::Cursor::kArrow);
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_ARROW));
  backend::SetCursor(static_cast<backend::Cursor>(99));  // not a cursor: nothing changes
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_ARROW));
}

TEST_F(Win32BackendTest, TextLinesBecomeCoverageMasks) {
  backend::TextMask mask;
  std::string error;
  ASSERT_TRUE(backend::RenderTextLine("White wins", 16, mask, error)) << error;
  EXPECT_GT(mask.width, 20);
  EXPECT_GE(mask.height, 16);
  // One byte per pixel, with no padding at the end of a row.
  ASSERT_EQ(mask.coverage.size(), static_cast<size_t>(mask.width) * mask.height);
  int solid = 0;
  int clear = 0;
  for (uint8_t c : mask.coverage) {
    // Thresholds instead of exact values, since the font and its smoothing vary: some pixels must
    // be almost fully covered, and more than half must be untouched, as strokes are thin.
    solid += c >= 200 ? 1 : 0;
    clear += c == 0 ? 1 : 0;
  }
  EXPECT_GT(solid, 10);
  EXPECT_GT(clear, mask.width * mask.height / 2);

  backend::TextMask longer;
  ASSERT_TRUE(backend::RenderTextLine("White wins with Five-in-a-row.", 16, longer, error));
  EXPECT_GT(longer.width, mask.width);
  // The height follows the font size and not the text, so lines of one size agree.
  EXPECT_EQ(longer.height, mask.height);

  backend::TextMask bigger;
  ASSERT_TRUE(backend::RenderTextLine("White wins", 32, bigger, error));
  EXPECT_GT(bigger.height, mask.height);

  backend::TextMask empty;
  // Empty text is a success with an empty mask, whereas size 0 is a failure that must leave a
  // message in `error`.
  ASSERT_TRUE(backend::RenderTextLine("", 16, empty, error));
  EXPECT_EQ(empty.width, 0);
  EXPECT_TRUE(empty.coverage.empty());
  EXPECT_FALSE(backend::RenderTextLine("x", 0, empty, error));
  EXPECT_FALSE(error.empty());
}

TEST_F(Win32BackendTest, DisplayMetricsComeFromTheDesktop) {
  backend::DisplayMetrics metrics;
  ASSERT_TRUE(backend::QueryDisplayMetrics(metrics));
  // The primary screen's size in pixels, asked from Windows itself for comparison.
  EXPECT_EQ(metrics.width, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(metrics.height, GetSystemMetrics(SM_CYSCREEN));
  EXPECT_GT(metrics.width, 0);
  EXPECT_GT(metrics.titleHeight, 0);
}

// Works on strings alone, so it uses no fixture and needs no started backend. All blanks after the
// program name are skipped, and a quoted name ends at its closing quote, so blanks within it do
// not split it. Quotes in the tail are kept as they are, and a name whose quote is never closed
// takes up the whole line and leaves an empty tail.
TEST(Win32ProcessStartTest, CommandLineTailSkipsTheProgramName) {
  const struct {
    const wchar_t* line;
    const wchar_t* tail;
  } cases[] = {
      {L"tavorin.exe", L""},
      {L"tavorin.exe  -a b", L"-a b"},
      {L"\"C:\\Program Files\\tavorin.exe\" x \"y z\"", L"x \"y z\""},
      {L"\"C:\\no end", L""},
      {L"", L""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(backend::win32::CommandLineTail(c.line), c.tail) << "line: " << c.line;
  }
}

}  // namespace
