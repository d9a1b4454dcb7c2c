// What the started platform holds for a message name, a grid and a grid's pixel; each look-up
// that fails counts as a test failure.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/gfx/gfx_toolkit.h"

// The number the platform gives the message name.
int32_t Msg(std::string_view name);
GridGeometry Geometry(int32_t grid);
// The window the grid lies in.
int32_t WindowOf(int32_t grid);
uint32_t PixelAt(int32_t grid, int32_t x, int32_t y);
