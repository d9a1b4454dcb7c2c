// Real SDL events for tests, pushed into SDL's queue for the window of a backend key.
#pragma once

#include <cstdint>

// A mouse press at client (x, y); button 1 left, 2 middle, 3 right, 4 and 5 the extra ones.
// `sdlMods` (KMOD_* bits) becomes SDL's modifier state, which the backend reads.
void PushMouseDown(int32_t key, int32_t x, int32_t y, uint8_t button, uint16_t sdlMods = 0);
void PushExposed(int32_t key);
// Resizes the window for real, so that SDL reports the size change itself.
void PushResized(int32_t key, int32_t width, int32_t height);
void PushClose(int32_t key);
void PushQuit();
