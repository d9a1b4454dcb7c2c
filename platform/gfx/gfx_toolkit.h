// What the graphics library offers the GUI library beyond the game's operations: grid
// geometry, pixel-level drawing in grid coordinates and text lines. Drawing clips to the grid
// and goes to the window at once and into the grid's image buffer.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/backend/backend.h"
#include "platform/rt/slot.h"

struct GridGeometry {
  int32_t window = 0;
  int32_t x = 0;  // in the window's client area
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
};

int32_t GfxGridGeometry(int32_t grid, GridGeometry& geometry);
int32_t GfxMoveGrid(int32_t grid, int32_t x, int32_t y, int32_t width, int32_t height);
SlotFunction GfxWindowFunction(int32_t window);
bool GfxWindowVisible(int32_t window);
int32_t GfxSetClientSize(int32_t window, int32_t width, int32_t height);
int32_t GfxSetSizeLimits(int32_t window, int32_t minWidth, int32_t minHeight, int32_t maxWidth,
                         int32_t maxHeight);

// Pixel drawing, (x, y) relative to the grid's top left pixel.
int32_t GfxFillPixels(int32_t grid, int32_t colour, int32_t x, int32_t y, int32_t width,
                      int32_t height);
int32_t GfxBlendMask(int32_t grid, int32_t colour, int32_t x, int32_t y,
                     const backend::TextMask& mask);

// One line of text as coverage, through the desktop's font service.
bool GfxTextLine(std::string_view text, int32_t pixelSize, backend::TextMask& mask);

// Colour numbers: a palette entry 25 r + 5 g + b over five levels; a low byte of 0 takes the
// colour from the upper three bytes (0xRRGGBB00); above 124 means 124.
uint32_t GfxColourToPixel(int32_t colour);
