// The one contract between the platform and the desktop. It knows windows, pixels, events,
// cursors and text lines; it knows nothing of grids, scaled boxes or messages. One
// implementation is linked in, chosen at build time (SDL2 on Linux).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace backend {

// The widest and tallest window client area or grid the platform accepts, and the largest
// window it asks the desktop to allow.
inline constexpr int32_t kLargestSide = 16384;

// Pixels are 32-bit values 0xAARRGGBB, rows top to bottom, `stride` pixels apart.
struct PixelView {
  const uint32_t* pixels = nullptr;
  int32_t width = 0;
  int32_t height = 0;
  int32_t stride = 0;
};

struct Rect {
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
};

// The look of a top-level window's frame.
struct Frame {
  bool titleBar = true;
  bool sizingBorder = true;
  bool systemMenu = true;
  bool minimizeBox = true;
  bool maximizeBox = true;
};

// The caller names each window with a number of its own (`key`); events carry it back.
struct WindowSpec {
  int32_t key = 0;
  int32_t clientX = 0;
  int32_t clientY = 0;
  int32_t width = 0;
  int32_t height = 0;
  Frame frame;
};

enum class EventKind {
  kMouseDown,  // x, y: client pixel; button; keys; time
  kExposed,    // part of the window was uncovered and must be painted again
  kResized,    // width, height: the new client size
  kClose,      // the close box (or the system menu's Close)
  kQuit,       // the session or a signal asks the program to end
};

// Buttons: 1 left, 2 middle, 3 right, 4 and 5 the extra buttons.
// Keys: the modifier bits below, or-ed.
inline constexpr int32_t kKeyShift = 1;
inline constexpr int32_t kKeyControl = 2;
inline constexpr int32_t kKeyAlt = 4;

struct Event {
  EventKind kind = EventKind::kExposed;
  int32_t window = 0;
  int32_t x = 0;
  int32_t y = 0;
  int32_t button = 0;
  int32_t keys = 0;
  uint32_t time = 0;
  int32_t width = 0;
  int32_t height = 0;
};

enum class Cursor {
  kArrow,
  kSizeNS,
  kSizeWE,
  kSizeNWSE,
  kSizeNESW,
  kSizeAll,
  kCrosshair,
  kWait,
  kIBeam,
  kHand,
  kNo,
  kWaitArrow,  // the last: a new cursor goes before it, so that kCursorCount counts it
};
inline constexpr int kCursorCount = static_cast<int>(Cursor::kWaitArrow) + 1;

struct DisplayMetrics {
  int32_t width = 0;
  int32_t height = 0;
  int32_t borderWidth = 0;
  int32_t titleHeight = 0;
};

// A line of text as coverage: one byte a pixel, 0 transparent to 255 solid.
struct TextMask {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint8_t> coverage;
};

// Connects to the desktop; on failure `error` says why in one line.
bool Start(std::string& error);
// Releases every window and the connection.
void Stop();

bool QueryDisplayMetrics(DisplayMetrics& metrics);
// The size of the whole desktop, every screen together: no window shows more of its client
// area than this at once. False when it is not known.
bool QueryDesktopSize(int32_t& width, int32_t& height);

// Windows are created hidden with the client area at the given screen position and size. The
// desktop may make its side of a window only when it is first shown; every call behaves the same
// before that.
bool OpenWindow(const WindowSpec& spec);
void CloseWindow(int32_t key);
void SetTitle(int32_t key, std::string_view title);
void ShowWindow(int32_t key);  // visible, active and in front
void HideWindow(int32_t key);
bool IsVisible(int32_t key);
void SetClientSize(int32_t key, int32_t width, int32_t height);
void SetSizeLimits(int32_t key, int32_t minWidth, int32_t minHeight, int32_t maxWidth,
                   int32_t maxHeight);

// Presented pixels are read where they lie, not copied: the backend keeps the last view
// presented for each window and reads from it when it shows the window, possibly on a thread
// of its own. So the caller holds a PixelLock while it changes pixels of a presented view, keeps
// the buffer alive until the window is closed or presented with another view, and takes no
// backend call but Present while it holds the lock.
class PixelLock {
 public:
  PixelLock();
  ~PixelLock();
  PixelLock(const PixelLock&) = delete;
  PixelLock& operator=(const PixelLock&) = delete;
};

// Marks the rectangle of the window's client pixels as changed; it reaches the screen soon, and
// at the latest when Flush returns, as the pixels stand then. `pixels` covers the top left part
// of the client area that the caller keeps pixels for (at most the whole of it); beyond it the
// window shows nothing painted. A window that has never been shown takes note of the view only.
void Present(int32_t key, const PixelView& pixels, const Rect& dirty);
// Everything presented so far is on the screen when this returns.
void Flush();

// Desktop events: Poll takes one waiting event, Wait blocks (without polling) until one comes.
bool PollEvent(Event& event);
bool WaitEvent(Event& event);

void SetCursor(Cursor cursor);

// Turns one line of text into a coverage mask in the default sans-serif font at the given pixel
// size. The font, and whatever the desktop needs to draw text, is loaded on first use; when the
// line cannot be drawn this returns false and `error` says why in a few words.
bool RenderTextLine(std::string_view text, int32_t pixelSize, TextMask& mask, std::string& error);

// Milliseconds since Start.
uint32_t Ticks();

}  // namespace backend
