// Desktop traffic for tests, sent through the desktop itself to the window of a backend key, so
// that the backend's own way in is what is tested: SDL's event queue for the SDL backend, the
// window procedure of the real window for the Win32 backend. Also what a window shows. Each
// backend's test support implements it; the programs never contain it.
//
// Traffic arrives with the next look at the desktop's events (DispatchQueuedMessages, or
// GfxPendingMessages of tests/support/gfx_probe.h), in the order sent; only a resize, which the
// desktop carries out at once, may be reported ahead of traffic sent before it, and the end of
// the session behind traffic sent after it.
#pragma once

#include <cstdint>
#include <string>

namespace test_desktop {

// Buttons, numbered as the backend numbers them.
inline constexpr int32_t kButtonLeft = 1;
inline constexpr int32_t kButtonMiddle = 2;
inline constexpr int32_t kButtonRight = 3;
inline constexpr int32_t kButtonExtra1 = 4;
inline constexpr int32_t kButtonExtra2 = 5;

// Keys held at a press: backend::kKeyShift, kKeyControl and kKeyAlt, or-ed, and kKeyOthers for
// desktop state that is no key the backend reports (the lock keys, the logo key, other buttons
// held). The keys stay held until the next press.
inline constexpr int32_t kKeyOthers = 8;

struct Point {
  int32_t x = 0;
  int32_t y = 0;
};

// A press at the client point (x, y), which may lie outside the client area, as a press does
// while the window holds the mouse. A button number beyond those above goes as the desktop's own
// number of an unknown button. Hands back the point
// as the desktop carries it: one that carries fewer bits than 32 clamps to its range.
Point Press(int32_t key, int32_t x, int32_t y, int32_t button, int32_t keys = 0);

// The close box of the window's frame.
void CloseBox(int32_t key);

// The window is uncovered: all of it must be painted again.
void Uncover(int32_t key);

// The desktop resizes the client area now; it may clamp the size to the window's limits and its
// own.
void Resize(int32_t key, int32_t width, int32_t height);

// The session ends (or a signal asks the program to end); needs no window.
void EndSession();

// Another program, or the system, destroys the window on the desktop: the backend hears of it
// the way it hears of a window it did not close. The Win32 desktop destroys the real window; an
// X client's destruction cannot happen headless, so the SDL support enters the backend's path
// for it where its DestroyNotify does. False for an unknown key.
bool DestroyByOthers(int32_t key);

// What the desktop holds for a window. Sizes are of the client area; a limit of 0 is none.
struct WindowFacts {
  bool exists = false;
  int32_t x = 0;  // the client area's top left on the screen
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
  std::string title;
  int32_t minWidth = 0;
  int32_t minHeight = 0;
  int32_t maxWidth = 0;
  int32_t maxHeight = 0;
};
WindowFacts Facts(int32_t key);

// The pixel at client (x, y) as the window shows it (0xFFRRGGBB): what reached the screen, or the
// window's surface, after backend::Flush. False for an unknown key or a point outside the client
// area; what a hidden window shows is the desktop's business.
bool ShownPixel(int32_t key, int32_t x, int32_t y, uint32_t& pixel);

}  // namespace test_desktop
