// Connecting to the desktop and letting it go, the clock and the display metrics.
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

#include "platform/backend/backend.h"
#include "platform/backend/sdl/sdl_context.h"
#include "platform/rt/runtime.h"

namespace backend {

using sdl::Context;
using sdl::SdlContext;

bool Start(std::string& error) {
  SdlContext& context = Context();
  std::lock_guard sdlLock(context.sdlMutex);
  if (context.started) return true;

  // No OpenGL behind the window surface: it is slow to make and re-creates the window.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // The first click into an inactive window is a move like any other.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // A press belongs to the window it happened in: no capture of the pointer while a button is
  // held, which hands presses outside every window of ours to the one pressed last.
  SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
  // A close box is reported once, as its window's close; SDL_QUIT then means a signal or the
  // session ending.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // Unless a driver is asked for by name, an X display named by DISPLAY is the one to use, and
  // SDL's headless drivers do not count: falling back to them would leave the program running
  // with a window that no one can see.
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  const bool chosen = asked != nullptr && asked[0] != '\0';
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const bool hasDisplay = display != nullptr && display[0] != '\0';
  const bool hasWayland = wayland != nullptr && wayland[0] != '\0';
  // With neither, there is no desktop to find; asking SDL would only have its probes print
  // lines of their own.
  if (!chosen && !hasDisplay && !hasWayland) {
    error = "cannot open the display: DISPLAY is not set";
    return false;
  }
  if (!chosen && hasDisplay && !hasWayland) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    sdl::PrepareX11();
  } else if (chosen && std::strcmp(asked, "x11") == 0) {
    sdl::PrepareX11();
  }
  const std::string which = hasDisplay ? std::string(" ") + display : std::string();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    error = "cannot open the display" + which + ": " + SDL_GetError();
    return false;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!chosen && driver != nullptr &&
      (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
    SDL_Quit();
    error = "cannot open the display" + which + ": no desktop found";
    return false;
  }
  sdl::StartX11(context);
  sdl::WatchArrivals(context);

  {
    std::lock_guard stageLock(context.stageMutex);
    context.stopping = false;
    context.anyPending = false;
  }
  context.currentCursor = -1;
  try {
    context.presenter = std::thread(sdl::RunPresenter, std::ref(context));
  } catch (const std::system_error& failure) {
    SDL_Quit();
    error = std::string("cannot start the presenting thread: ") + failure.what();
    return false;
  }
  if (!RtRoomFor(0)) {  // its stack took what Xlib and SDL need to go on
    sdl::StopPresenter(context);
    SDL_Quit();
    error = "cannot start the presenting thread: not enough memory";
    return false;
  }
  context.started = true;
  return true;
}

void Stop() {
  SdlContext& context = Context();
  {
    std::lock_guard sdlLock(context.sdlMutex);
    if (!context.started) return;
  }
  // The presenter needs the SDL lock to finish its round, so it is joined without it.
  sdl::StopPresenter(context);

  std::lock_guard sdlLock(context.sdlMutex);
  std::map<int32_t, std::unique_ptr<sdl::WindowRecord>> windows;
  {
    std::lock_guard stageLock(context.stageMutex);
    windows.swap(context.windows);
  }
  for (auto& [key, record] : windows) {
    if (record->window != nullptr) sdl::DestroySdlWindow(context, *record);
  }
  for (SDL_Cursor*& cursor : context.cursors) {
    if (cursor != nullptr) SDL_FreeCursor(cursor);
    cursor = nullptr;
  }
  context.currentCursor = -1;
  sdl::CloseFontsLocked();
  sdl::StopWatchingArrivals(context);
  SDL_Quit();
  context.started = false;
}

bool QueryDisplayMetrics(DisplayMetrics& metrics) {
  SdlContext& context = Context();
  std::lock_guard sdlLock(context.sdlMutex);
  if (!context.started) return false;
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return false;
  metrics = DisplayMetrics{};
  metrics.width = mode.w;
  metrics.height = mode.h;
  // The frame is known only from a window the window manager has framed.
  for (auto& [key, record] : context.windows) {
    if (record->window == nullptr || record->lost ||
        (SDL_GetWindowFlags(record->window) & SDL_WINDOW_SHOWN) == 0) {
      continue;
    }
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(record->window, &top, &left, &bottom, &right) != 0) continue;
    metrics.borderWidth = left;
    metrics.titleHeight = top > bottom ? top - bottom : 0;
    break;
  }
  return true;
}

bool QueryDesktopSize(int32_t& width, int32_t& height) {
  width = 0;
  height = 0;
  SdlContext& context = Context();
  std::lock_guard sdlLock(context.sdlMutex);
  if (!context.started) return false;
  SDL_Rect desktop{0, 0, 0, 0};
  const int displays = SDL_GetNumVideoDisplays();
  for (int i = 0; i < displays; ++i) {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(i, &bounds) != 0) continue;
    SDL_UnionRect(&desktop, &bounds, &desktop);
  }
  width = desktop.w;
  height = desktop.h;
  return width > 0 && height > 0;
}

uint32_t Ticks() {
  SdlContext& context = Context();
  std::lock_guard sdlLock(context.sdlMutex);
  return SDL_GetTicks();
}

}  // namespace backend
