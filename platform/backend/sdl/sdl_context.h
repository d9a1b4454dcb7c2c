// The backend's one table: the SDL connection, its windows, the staging buffers the presenter
// thread shows, and the cursors. Every SDL call holds `sdlMutex`; staging data is guarded by
// `stageMutex`. Lock order: sdlMutex, then stageMutex.
#pragma once

#include <SDL.h>

#include <array>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/backend/sdl/pending_rects.h"

namespace backend::sdl {

// What Present has copied and not yet shown (guarded by stageMutex).
struct Staging {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint32_t> pixels;  // width * height, 0xAARRGGBB
  PendingRects pending;
};

struct WindowRecord {
  int32_t key = 0;
  SDL_Window* window = nullptr;
  uint32_t sdlId = 0;
  int32_t wantX = 0;  // where the client area was asked to be
  int32_t wantY = 0;
  bool shown = false;   // shown at least once
  bool placed = false;  // client area moved to where it was asked to be, or no need
  // The surface last drawn into; a new one (after a size change) is filled from staging.
  SDL_Surface* surface = nullptr;
  int32_t surfaceWidth = 0;
  int32_t surfaceHeight = 0;
  Staging staging;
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

  std::thread presenter;
  std::array<SDL_Cursor*, kCursorCount> cursors{};  // sdlMutex
  int currentCursor = -1;                           // sdlMutex
};

// The one instance; never destroyed, so an exit from anywhere finds it intact.
SdlContext& Context();

// Looks a window up by the caller's key or by SDL's window id; null when unknown.
WindowRecord* FindWindow(SdlContext& context, int32_t key);
WindowRecord* FindWindowById(SdlContext& context, uint32_t sdlId);

// With a window manager the frame, not the client area, lands at the asked position, and the
// frame's size is known only some events after the first show. Called after each event until
// then: moves each newly framed window so that its client area is where it was asked to be.
// The caller holds sdlMutex.
void PlaceClientAreas(SdlContext& context);

// Shows every pending rectangle; the caller holds sdlMutex.
void PresentPendingLocked(SdlContext& context);
// The presenter thread's body; it returns once `stopping` is set.
void RunPresenter(SdlContext& context);

// Releases the fonts and SDL_ttf; the caller holds sdlMutex.
void CloseFontsLocked();

// Turns Xlib's exit on a lost display into a clear line and exit status.
void InstallDisplayLossHandler();

}  // namespace backend::sdl
