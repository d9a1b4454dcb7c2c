// The board function: every message of the board window and of its grid. A press on an empty
// square is the person's move, answered by the computer within the same call.
#include "game/routines.h"
#include "game/state.h"
#include "platform/gfx/gfx.h"
#include "platform/rt/runtime.h"

namespace {

// Scaled positions that fall on the board grid: columns and rows 1 to 9, so the cell index
// stays within 11 to 99 whatever position the platform delivers.
bool OnBoardGrid(double scaledX, double scaledY) {
  return scaledX >= 100.0 && scaledX < 1000.0 && scaledY >= 100.0 && scaledY < 1000.0;
}

}  // namespace

int32_t BoardFunction(Slot& wingrid, Slot& message, Slot& v0, Slot& v1, Slot& v2, Slot& v3,
                      Slot& r0, Slot& r1) {
  int32_t previousCursor = 0;
  SelectCurrentCursor(0, previousCursor);
  if (message.number == msgWindowClose) QuitProgram(0);
  if (message.number == msgWindowRedraw) {
    RepaintFromImageBuffer(boardGrid);
    return 0;
  }
  if (gameEnded == 1) return 0;
  if (message.number != msgMouseDown) return 0;

  // The press.
  double scaledX = 0.0;
  double scaledY = 0.0;
  GridPointToScaledPoint(boardGrid, v0.number, v1.number, scaledX, scaledY);
  if (!OnBoardGrid(scaledX, scaledY)) return 0;
  clickX = Int32(FloorDouble(scaledX));
  clickY = Int32(FloorDouble(scaledY));
  clickColumn = clickX / 100;
  clickRow = clickY / 100;
  const Int32 index = 10 * clickColumn + clickRow;
  if (board[index] != cellEmpty) return 0;  // a stone or the border ring
  CentreStoneOn(index);
  DrawBlackStone();
  board[index] = cellBlack;
  humanCell = index;

  CheckBlackFive();
  if (gameEnded == 1) return 0;
  CheckFivePossible();
  if (gameEnded == 1) return 0;
  ComputerMove();
  if (gameEnded == 1) return 0;
  CheckFivePossible();
  return 0;
}
