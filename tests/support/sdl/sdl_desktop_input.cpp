// The desktop traffic of tests through SDL: real SDL events pushed into SDL's queue, real window
// size changes, and the pixels of the window surface.
#include <SDL.h>

#include <mutex>

#include "platform/backend/backend.h"
#include "platform/backend/sdl/sdl_context.h"
#include "tests/support/desktop_input.h"
#include "tests/support/sdl/sdl_events.h"
#include "tests/support/sdl/sdl_test_hooks.h"

namespace test_desktop {

namespace {

// kKeyOthers turns on Num Lock, Caps Lock, the left GUI key and the mode key together, none of
// which is Shift, Control or Alt.
uint16_t SdlMods(int32_t keys) {
  int mods = KMOD_NONE;
  if ((keys & backend::kKeyShift) != 0) mods |= KMOD_LSHIFT;
  if ((keys & backend::kKeyControl) != 0) mods |= KMOD_LCTRL;
  if ((keys & backend::kKeyAlt) != 0) mods |= KMOD_LALT;
  if ((keys & kKeyOthers) != 0) mods |= KMOD_NUM | KMOD_CAPS | KMOD_LGUI | KMOD_MODE;
  return static_cast<uint16_t>(mods);
}

}  // namespace

Point Press(int32_t key, int32_t x, int32_t y, int32_t button, int32_t keys) {
  // SDL carries 32-bit coordinates and an 8-bit button.
  PushMouseDown(key, x, y, static_cast<uint8_t>(button), SdlMods(keys));
  // The coordinates go out unchanged, so the point sent is also the point to expect back.
  return {x, y};
}

void CloseBox(int32_t key) {
  PushClose(key);
}

void Uncover(int32_t key) {
  PushExposed(key);
}

void Resize(int32_t key, int32_t width, int32_t height) {
  PushResized(key, width, height);
}

void EndSession() {
  PushQuit();
}

// The lock is held from the lookup until LoseWindow returns, so the record stays the one that was
// found. A key without a record gives false.
bool DestroyByOthers(int32_t key) {
  backend::sdl::SdlContext& context = backend::sdl::Context();
  std::lock_guard sdlLock(context.sdlMutex);
  backend::sdl::WindowRecord* record = backend::sdl::FindWindow(context, key);
  if (record == nullptr) return false;
  backend::sdl::LoseWindow(context, *record);
  return true;
}

// Asking for the facts can itself create the SDL window, because SdlWindowForKey makes one that is
// still missing. That lookup has to stay outside SdlWithLock: both take sdlMutex, and nesting them
// would lock it twice on one thread.
WindowFacts Facts(int32_t key) {
  WindowFacts facts;
  SDL_Window* window = backend::SdlWindowForKey(key);
  if (window == nullptr) return facts;
  facts.exists = true;
  backend::SdlWithLock([&] {
    SDL_GetWindowPosition(window, &facts.x, &facts.y);
    SDL_GetWindowSize(window, &facts.width, &facts.height);
    facts.title = SDL_GetWindowTitle(window);
    SDL_GetWindowMinimumSize(window, &facts.minWidth, &facts.minHeight);
    SDL_GetWindowMaximumSize(window, &facts.maxWidth, &facts.maxHeight);
  });
  return facts;
}

// `pixel` keeps its old value when the result is false.
bool ShownPixel(int32_t key, int32_t x, int32_t y, uint32_t& pixel) {
  return backend::SdlReadSurfacePixel(key, x, y, pixel);
}

}  // namespace test_desktop
