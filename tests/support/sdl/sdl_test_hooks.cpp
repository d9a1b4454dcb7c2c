/*
 * Gives tests access to the backend's SDL windows, with each function taking the context's
 * sdlMutex for its whole body. None of them may therefore be called from inside the callback of
 * SdlWithLock.
 */
#include "tests/support/sdl/sdl_test_hooks.h"

#include <cstddef>

#include "platform/backend/sdl/sdl_context.h"

namespace backend {

SDL_Window* SdlWindowForKey(int32_t key) {
  sdl::SdlContext& context = sdl::Context();
  std::lock_guard sdlLock(context.sdlMutex);
  sdl::WindowRecord* record = sdl::FindWindow(context, key);
  if (record == nullptr || !sdl::MakeDesktopWindow(context, *record)) return nullptr;
  return record->window;
}

void SdlWithLock(const std::function<void()>& call) {
  sdl::SdlContext& context = sdl::Context();
  std::lock_guard sdlLock(context.sdlMutex);
  call();
}

// Unlike SdlWindowForKey this creates nothing: a window not made yet gives false.
bool SdlReadSurfacePixel(int32_t key, int32_t x, int32_t y, uint32_t& pixel) {
  sdl::SdlContext& context = sdl::Context();
  std::lock_guard sdlLock(context.sdlMutex);
  const sdl::WindowRecord* record = sdl::FindWindow(context, key);
  if (record == nullptr || record->window == nullptr) return false;
  SDL_Surface* surface = SDL_GetWindowSurface(record->window);
  if (surface == nullptr || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return false;
  const int bytes = surface->format->BytesPerPixel;
  // The pitch counts bytes per row and may exceed width times pixel size, so rows are stepped by
  // it.
  const uint8_t* at = static_cast<const uint8_t*>(surface->pixels) +
                      static_cast<ptrdiff_t>(y) * surface->pitch +
                      static_cast<ptrdiff_t>(x) * bytes;
  uint32_t raw = 0;
  switch (bytes) {
    case 4:
      raw = *reinterpret_cast<const uint32_t*>(at);
      break;
    case 2:
      raw = *reinterpret_cast<const uint16_t*>(at);
      break;
    default:
      return false;
  }
  // SDL_GetRGB widens narrower channels to 8 bits: in a 5-6-5 format 0xF800 reads as red 255.
  Uint8 r = 0, g = 0, b = 0;
  SDL_GetRGB(raw, surface->format, &r, &g, &b);
  pixel = 0xFF000000u | (uint32_t{r} << 16) | (uint32_t{g} << 8) | uint32_t{b};
  return true;
}

}  // namespace backend
