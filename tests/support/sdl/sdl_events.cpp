/*
 * Fills in SDL events by hand and pushes them into SDL's own queue, where the backend finds them
 * among the desktop's. The key is turned into a window id first and the event is built under the
 * SDL lock afterwards, since the lookup takes that same lock itself. Resizing pushes nothing and
 * changes the real window instead.
 */
#include "tests/support/sdl/sdl_events.h"

#include <SDL.h>

#include "tests/support/sdl/sdl_test_hooks.h"

namespace {

// 0 stands for no window, as SDL gives that id to none.
uint32_t WindowId(int32_t key) {
  SDL_Window* window = backend::SdlWindowForKey(key);
  return window == nullptr ? 0 : SDL_GetWindowID(window);
}

void PushWindowEvent(int32_t key, SDL_WindowEventID id) {
  const uint32_t windowId = WindowId(key);
  backend::SdlWithLock([&] {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.timestamp = SDL_GetTicks();
    e.window.windowID = windowId;
    e.window.event = static_cast<Uint8>(id);
    SDL_PushEvent(&e);
  });
}

}  // namespace

void PushMouseDown(int32_t key, int32_t x, int32_t y, uint8_t button, uint16_t sdlMods) {
  const uint32_t windowId = WindowId(key);
  backend::SdlWithLock([&] {
    // A mouse button event has no field for modifiers, so they go into SDL's global state. They
    // stay there until the next press sets them again; the default of 0 clears them.
    SDL_SetModState(static_cast<SDL_Keymod>(sdlMods));
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.timestamp = SDL_GetTicks();
    e.button.windowID = windowId;
    e.button.which = 0;
    e.button.button = button;
    e.button.state = SDL_PRESSED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
  });
}

void PushExposed(int32_t key) {
  PushWindowEvent(key, SDL_WINDOWEVENT_EXPOSED);
}

void PushResized(int32_t key, int32_t width, int32_t height) {
  SDL_Window* window = backend::SdlWindowForKey(key);
  if (window == nullptr) return;
  backend::SdlWithLock([&] { SDL_SetWindowSize(window, width, height); });
}

void PushClose(int32_t key) {
  PushWindowEvent(key, SDL_WINDOWEVENT_CLOSE);
}

void PushQuit() {
  backend::SdlWithLock([] {
    SDL_Event e{};
    e.type = SDL_QUIT;
    e.quit.timestamp = SDL_GetTicks();
    SDL_PushEvent(&e);
  });
}
