// Hooks for tests that drive SDL directly: the SDL window behind a key, the pixels that reached
// its window surface, and a way to call SDL safely beside the presenter thread.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>

namespace backend {

// The SDL window of the caller's key, made now if the window has not been shown yet; null for
// an unknown key.
SDL_Window* SdlWindowForKey(int32_t key);

// Runs `call` holding the lock that serialises every SDL call of the backend.
void SdlWithLock(const std::function<void()>& call);

// The pixel at client (x, y) of the window surface as 0xFFRRGGBB; false outside the surface
// or for an unknown key. Call Flush first to see everything presented.
bool SdlReadSurfacePixel(int32_t key, int32_t x, int32_t y, uint32_t& pixel);

}  // namespace backend
