// What tests read of the graphics library beyond its operations, straight from its tables: its
// state, a grid's pixels, its function, how many grids there are, and the message queue.
#pragma once

#include <cstdint>

#include "platform/rt/slot.h"

// Whether the library is started (and not closed since).
bool GfxLibraryStarted();

// One pixel of the grid (0xAARRGGBB) at (x, y) relative to the grid: of the window's client
// buffer, or of an Image grid's picture. -1 for an unknown grid or a point outside the grid or
// the client area, with the library's error number set.
int32_t GfxReadPixel(int32_t grid, int32_t x, int32_t y, uint32_t& pixel);

// The grid's function; null for an unknown grid.
SlotFunction GfxGridFunction(int32_t grid);

// The highest grid number handed out so far.
int32_t GfxGridCount();

// Queues a message for a window's function (window, message, v0..v3, r0, r1), as the desktop's
// events are queued; -1 for an unknown window or a message number below 1.
int32_t GfxPostMessage(int32_t window, int32_t message, int32_t v0, int32_t v1, int32_t v2,
                       int32_t v3, int32_t r0, int32_t r1);

// Takes in the desktop events that are waiting, without blocking, and returns how many
// messages are queued then; -1 before the library's start and after its close.
int32_t GfxPendingMessages();
