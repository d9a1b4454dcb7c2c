// The program data created once at start-up: the board, the line-step table and the two lines
// of the undecided end.
#include "game/routines.h"
#include "game/state.h"

void InitGameData() {
  DimArray(board, 99);
  DimArray(lineStep, 4, 2);
  DimArray(noFiveText, 1);

  // Up and down, across, and the two diagonals; the positive step first.
  lineStep(1, 1) = 1;
  lineStep(1, 2) = -1;
  lineStep(2, 1) = 10;
  lineStep(2, 2) = -10;
  lineStep(3, 1) = 9;
  lineStep(3, 2) = -9;
  lineStep(4, 1) = 11;
  lineStep(4, 2) = -11;

  noFiveText[0] = "No Five-in-a-row possible.";
  noFiveText[1] = "Game is a draw.";
}
