// The stones, drawn at (stoneX, stoneY) on the board grid, and the erasing of a square back to
// the board colour.
#include "game/routines.h"
#include "game/state.h"
#include "platform/gfx/gfx.h"

namespace {

// Eleven discs of stacked outlines, from 5 units below the centre to 5 above: one solid stone.
// A negative radius draws the outline of its absolute value.
void DrawStone(int32_t colour) {
  for (Int32 i = -5; i <= 5; i = i + 1) {
    PlaceDrawpointScaled(boardGrid, static_cast<int32_t>(stoneX), static_cast<int32_t>(stoneY + i));
    for (Int32 r = -35; r <= 35; r = r + 1) {
      OutlineCircleScaled(boardGrid, colour, static_cast<int32_t>(r));
    }
  }
}

}  // namespace

int32_t DrawBlackStone() {
  DrawStone(kBlack);
  return 0;
}

int32_t DrawWhiteStone() {
  DrawStone(kWhite);
  return 0;
}

// The box reaches 48 units around the centre: it covers the stone and stays inside the lines.
int32_t EraseStone() {
  const Int32 x1 = stoneX - 48;
  const Int32 y1 = stoneY + 48;
  const Int32 x2 = stoneX + 48;
  const Int32 y2 = stoneY - 48;
  FillRectScaled(boardGrid, kLightGreen, static_cast<int32_t>(x1), static_cast<int32_t>(y1),
                 static_cast<int32_t>(x2), static_cast<int32_t>(y2));
  return 0;
}
