// The board's scale: columns and rows of 100 scaled units from 100 to 900, onto 551 x 457 pixels.
#include "tests/support/board_points.h"

#include <cmath>

#include "game/state.h"
#include "tests/support/platform_lookups.h"

int32_t CentreX(int32_t index) {
  return index / 10 * 100 + 50;
}

int32_t CentreY(int32_t index) {
  return index % 10 * 100 + 50;
}

int32_t PixelX(double x) {
  return static_cast<int32_t>(std::nearbyint((x - 100.0) * 0.6875));
}

int32_t PixelY(double y) {
  return static_cast<int32_t>(std::nearbyint((900.0 - y) * 0.57));
}

uint32_t CentrePixel(int32_t index) {
  return PixelAt(boardGrid, PixelX(CentreX(index)), PixelY(CentreY(index)));
}

void DrawAt(int32_t index, int32_t (*stone)()) {
  stoneX = CentreX(index);
  stoneY = CentreY(index);
  stone();
}
