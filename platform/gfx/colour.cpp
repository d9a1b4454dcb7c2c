// Colour numbers to pixels.
#include "platform/gfx/gfx_toolkit.h"

namespace {

// Reads a colour number by its low byte: 0 means the upper 24 bits are the pixel's red, green and
// blue, and anything else picks from a cube of five levels per channel, with values above 124
// counting as 124.
constexpr uint32_t kLevels[5] = {0, 64, 128, 192, 255};
constexpr uint32_t kPaletteLast = 124;

}  // namespace

uint32_t GfxColourToPixel(int32_t colour) {
  uint32_t bits = static_cast<uint32_t>(colour);
  uint32_t index = bits & 0xFF;
  if (index == 0) return 0xFF000000u | (bits >> 8);
  if (index > kPaletteLast) index = kPaletteLast;
  // The index is a three-digit number in base 5: 38 has the digits 1, 2, 3 and gives red 64, green
  // 128, blue 192.
  uint32_t red = kLevels[index / 25];
  uint32_t green = kLevels[(index / 5) % 5];
  uint32_t blue = kLevels[index % 5];
  return 0xFF000000u | (red << 16) | (green << 8) | blue;
}
