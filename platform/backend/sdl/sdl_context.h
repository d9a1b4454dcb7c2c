// The backend's one table: the SDL connection, its windows, the caller's pixels the presenter
// thread shows, and the cursors. Every SDL call holds `sdlMutex`; the caller's pixels and what
// is pending of them are guarded by `stageMutex`, which is the PixelLock. Lock order: sdlMutex,
// then stageMutex.
#pragma once

#include <SDL.h>

#include <array>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/backend/sdl/pending_rects.h"

namespace backend::sdl {

// An X window's id (Xlib's XID), kept without Xlib's header, whose names clash with ours.
using XWindowId = unsigned long;

struct WindowRecord {
  int32_t key = 0;
  // The desktop's side, made when it is first needed (MakeDesktopWindow): until then
  // null, and the fields below say what it is to be made as.
  SDL_Window* window = nullptr;
  uint32_t sdlId = 0;
  XWindowId xWindow = 0;  // under the X11 driver; 0 under any other
  // Its desktop window was destroyed by someone else; the SDL window is a shell until it is
  // made anew (see RemakeLostWindow).
  bool lost = false;
  // The client size as of the latest event to arrive in SDL's queue: the size a press arriving
  // now was made in. Watched on arrival, since SDL drops a waiting size change from its queue
  // when a newer one comes.
  int32_t width = 0;
  int32_t height = 0;
  // What the desktop window is made as when it is first needed (MakeDesktopWindow), as the
  // calls before then asked: its frame, title, client size and limits.
  Uint32 flags = 0;
  std::string title;
  int32_t askedWidth = 0;
  int32_t askedHeight = 0;
  int32_t minWidth = 1;
  int32_t minHeight = 1;
  int32_t maxWidth = kLargestSide;
  int32_t maxHeight = kLargestSide;
  int32_t wantX = 0;  // where the client area was asked to be
  int32_t wantY = 0;
  bool shown = false;   // shown at least once (set under stageMutex)
  bool placed = false;  // client area moved to where it was asked to be, or no need
  // The surface last drawn into; a new one (after a size change) gets the whole view.
  SDL_Surface* surface = nullptr;
  int32_t surfaceWidth = 0;
  int32_t surfaceHeight = 0;
  int64_t heldBytes = 0;  // of the surface SDL holds for the window, drawn into or not
  PixelView view;         // the caller's pixels (stageMutex)
  PendingRects pending;   // what of them is not shown yet (stageMutex)
};

// The most presses kept waiting for their turn; beyond it SDL's own queue has long been full.
constexpr size_t kMostPressesKept = 1 << 16;

// The latest X button press, with the point where it happened: SDL's own button
// event carries the pointer's latest known position instead.
struct XPress {
  bool valid = false;
  XWindowId window = 0;
  unsigned long time = 0;  // the X server's
  int32_t button = 0;      // in SDL's numbering
  int32_t x = 0;
  int32_t y = 0;
};

// An X button press that SDL turned into no event of its own, as it arrived: SDL passes a press
// on only when it takes the button for up, and a release it never saw (taken by a window
// manager's grab, or after a press that another client sent) leaves the button down for it.
struct DroppedPress {
  XPress press;
  int32_t width = 0;  // the client size at its arrival
  int32_t height = 0;
};

// A press as it arrived in SDL's queue, with the client size it was made in.
struct PressArrival {
  uint32_t sdlId = 0;
  uint32_t timestamp = 0;
  int32_t x = 0;
  int32_t y = 0;
  uint8_t button = 0;
  int32_t width = 0;
  int32_t height = 0;
};

struct SdlContext {
  std::mutex sdlMutex;
  std::mutex stageMutex;
  std::condition_variable presentWanted;  // with stageMutex

  bool started = false;     // sdlMutex
  bool stopping = false;    // stageMutex
  bool anyPending = false;  // stageMutex

  // Changed only while holding both locks, so either lock is enough to read it.
  std::map<int32_t, std::unique_ptr<WindowRecord>> windows;

  // Under the X11 driver (sdlMutex): X events reach the queue as SDL_SYSWMEVENT, the press
  // that SDL turns into the next button event and the time of the latest input, the X windows
  // of ours that are gone or going (errors about them are expected), and the X errors already
  // reported.
  bool x11 = false;
  XPress lastPress;
  // The X server time of the latest press or key to arrive in SDL's queue; 0: none yet.
  unsigned long lastUserTime = 0;
  // The presses in SDL's queue, in the order they arrived, and the X presses among them that
  // SDL dropped (sdlMutex).
  std::deque<PressArrival> pressArrivals;
  std::deque<DroppedPress> droppedPresses;
  std::vector<XWindowId> goneXWindows;
  std::vector<int32_t> reportedXErrors;

  std::thread presenter;
  std::array<SDL_Cursor*, kCursorCount> cursors{};  // sdlMutex
  int currentCursor = -1;                           // sdlMutex
};

// The one instance; never destroyed, so an exit from anywhere finds it intact.
SdlContext& Context();

// Looks a window up by the caller's key, by SDL's window id or by its X window; null when
// unknown.
WindowRecord* FindWindow(SdlContext& context, int32_t key);
WindowRecord* FindWindowById(SdlContext& context, uint32_t sdlId);
WindowRecord* FindWindowByXWindow(SdlContext& context, XWindowId xWindow);

// With a window manager the frame, not the client area, lands at the asked position, and the
// frame's size is known only some events after the first show. Called after each event until
// then: moves each newly framed window so that its client area is where it was asked to be.
// The caller holds sdlMutex.
void PlaceClientAreas(SdlContext& context);

// Makes the desktop's side of a window as its record describes it, hidden; false when the
// desktop refuses. The caller holds sdlMutex.
bool MakeDesktopWindow(SdlContext& context, WindowRecord& record);
// The same for every window that has none yet; the caller holds sdlMutex.
void MakeHiddenDesktopWindows(SdlContext& context);

// The whole of the window's view is to be shown (a new desktop window, or one never shown
// before), and the presenter is woken; the caller holds stageMutex.
void PendWholeView(SdlContext& context, WindowRecord& record);
// Shows every pending rectangle; the caller holds sdlMutex.
void PresentPendingLocked(SdlContext& context);
// The presenter thread's body; it returns once `stopping` is set.
void RunPresenter(SdlContext& context);
// Has the presenter thread end and joins it. It may need sdlMutex to finish a round, so the
// caller holds that only while nothing can have been presented yet.
void StopPresenter(SdlContext& context);

// Releases the fonts and SDL_ttf; the caller holds sdlMutex.
void CloseFontsLocked();

// Ahead of SDL_Init when the X11 driver is to be used: turns Xlib's exit on a lost display into
// a clear line and exit status, and its exit on a refused request into one line (or nothing,
// for a window of ours that is gone).
void PrepareX11();
// After SDL_Init, under the X11 driver: the same if PrepareX11 did not, and every X event
// reaches the queue. The caller holds sdlMutex.
void StartX11(SdlContext& context);

// The X window behind an SDL window; 0 when the driver is not X11.
XWindowId XWindowOf(SDL_Window* window);
// True when the record's X window no longer exists (asked of the X server; false without X).
bool XWindowGone(const WindowRecord& record);
// Has SDL take a lost X window for unmapped, as the X server would have said had it not lost
// it: SDL reads a failed look at a window's state as "mapped".
void TellSdlXWindowUnmapped(const WindowRecord& record);
// Before a window is shown: tells the window manager that it comes in answer to the person's
// latest press or key, so that it is stacked on top and focused, as a window shown after a
// click in another of ours may otherwise come to lie below that one. Nothing before any input.
// The caller pumps first: the latest input may still wait in the queue, behind a busy caller.
void MarkShownForUserInput(const SdlContext& context, const WindowRecord& record);
// Takes note of a press or key as it arrives in SDL's queue (see press_points.cpp): its time, and
// a press that SDL is going to drop.
void NoteArrivingInput(SdlContext& context, const SDL_SysWMmsg& message);
// Takes note of an X event before SDL's own translation of it: the point of a press, and the
// destruction of one of our windows by someone else.
void NoteX11Event(SdlContext& context, const SDL_SysWMmsg& message);

// Watches every event as it arrives in SDL's queue: the client size of each window, and the
// size each press was made in. Added at Start, removed at Stop; the caller holds sdlMutex.
void WatchArrivals(SdlContext& context);
void StopWatchingArrivals(SdlContext& context);
// Where a button press happened in client pixels. Under X the press's own X event says so;
// elsewhere SDL's event does. False for a press that did not happen inside the client area (of
// the size it had then).
bool PressInClientArea(SdlContext& context, const WindowRecord& record,
                       const SDL_MouseButtonEvent& press, int32_t& x, int32_t& y);
// After NoteX11Event: the X press just noted when SDL dropped it, inside the client area of the
// window `key` it was made in; false otherwise.
bool DroppedPressInClientArea(SdlContext& context, int32_t& key, int32_t& button, int32_t& x,
                              int32_t& y);

// The record's desktop window went away without our closing it. The caller is told as if its
// close box had been pressed; nothing is drawn on it any more; ShowWindow makes it anew. The
// one path for every way a loss is learned of (and for tests that simulate one).
void LoseWindow(SdlContext& context, WindowRecord& record);
// Destroys the record's SDL window (also when it is lost); errors about its X window are
// expected from now on.
void DestroySdlWindow(SdlContext& context, WindowRecord& record);
// Makes a lost window anew, hidden, with its title, client size, place, size limits and the
// pixels presented so far. False, after one console line, when that fails.
bool RemakeLostWindow(SdlContext& context, WindowRecord& record);

}  // namespace backend::sdl
