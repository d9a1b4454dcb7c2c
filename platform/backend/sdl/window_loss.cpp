// A window destroyed by someone else (under X, another client's XDestroyWindow): the caller
// hears of it as of a press on its close box, and a window shown again is made anew.
#include <string>

#include "platform/backend/sdl/sdl_context.h"
#include "platform/rt/runtime.h"

namespace backend::sdl {

void LoseWindow(SdlContext& context, WindowRecord& record) {
  if (record.lost) return;
  record.lost = true;
  // Carries the SDL window's id of now: once the window is made anew, a close still waiting
  // in the queue belongs to no window and is dropped.
  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  close.window.windowID = record.sdlId;
  close.window.timestamp = SDL_GetTicks();
  SDL_PushEvent(&close);
}

bool RemakeLostWindow(SdlContext& context, WindowRecord& record) {
  SDL_Window* old = record.window;
  int x = 0, y = 0, width = 0, height = 0;
  int minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;
  SDL_GetWindowPosition(old, &x, &y);
  SDL_GetWindowSize(old, &width, &height);
  SDL_GetWindowMinimumSize(old, &minWidth, &minHeight);
  SDL_GetWindowMaximumSize(old, &maxWidth, &maxHeight);
  const Uint32 flags = SDL_WINDOW_HIDDEN |
                       (SDL_GetWindowFlags(old) & (SDL_WINDOW_RESIZABLE | SDL_WINDOW_BORDERLESS));
  SDL_Window* fresh = SDL_CreateWindow(SDL_GetWindowTitle(old), x, y, width, height, flags);
  if (fresh == nullptr) {
    ConsoleWriteLine(std::string("Tavorin: a window destroyed by another program cannot be made "
                                 "anew: ") +
                     SDL_GetError());
    return false;
  }
  SDL_SetWindowMinimumSize(fresh, minWidth, minHeight);
  SDL_SetWindowMaximumSize(fresh, maxWidth, maxHeight);

  DestroySdlWindow(context, record);
  std::lock_guard stageLock(context.stageMutex);
  record.window = fresh;
  record.sdlId = SDL_GetWindowID(fresh);
  record.xWindow = XWindowOf(fresh);
  record.lost = false;
  record.wantX = x;
  record.wantY = y;
  record.placed = false;
  // The new window starts blank: everything presented so far is shown on it again.
  record.surface = nullptr;
  record.heldBytes = 0;
  PendWholeView(context, record);
  return true;
}

void DestroySdlWindow(SdlContext& context, WindowRecord& record) {
  // Out of the table already: errors about its X window that arrive from here on, those of
  // requests made before it was lost among them, are expected.
  if (record.xWindow != 0) context.goneXWindows.push_back(record.xWindow);
  if (record.lost) {
    // Destroying a window that SDL takes for shown hides it first, and hiding waits for the X
    // server's word that it was unmapped, which never comes for a window that is gone. Every
    // event about the window came before what told of its loss; once SDL has read them all and
    // still takes it for shown (a failed look at its state reads as "mapped"), it is told.
    SDL_PumpEvents();
    if ((SDL_GetWindowFlags(record.window) & SDL_WINDOW_SHOWN) != 0) {
      TellSdlXWindowUnmapped(record);
      SDL_PumpEvents();
    }
  }
  SDL_DestroyWindow(record.window);
}

}  // namespace backend::sdl
