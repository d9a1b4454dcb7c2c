// The five checks: does the stone just placed complete five or more in a row? Only the four
// lines through that stone are examined; every line that holds such a run blinks and reports.
#include "game/routines.h"
#include "game/state.h"

namespace {

struct FiveColour {
  int16_t cell;            // the value the walks follow
  int32_t (*drawStone)();  // draws the stone back during the blink
  bool sendsText;          // black sets its text; white's is the label's first text
};

// Blinks the stones in slots 1 to n five times, ending with them drawn, then shows the result.
void BlinkAndReport(const Array<int16_t>& fiveCells, Int32 n, const FiveColour& colour) {
  for (blinkCounter = 1; blinkCounter <= 5; blinkCounter = blinkCounter + 1) {
    for (Int32 i = 1; i <= n; i = i + 1) {
      CentreStoneOn(fiveCells[i]);
      EraseStone();
    }
    Pause();
    for (Int32 i = 1; i <= n; i = i + 1) {
      CentreStoneOn(fiveCells[i]);
      colour.drawStone();
    }
    Pause();
  }
  if (colour.sendsText) {
    GuiSendMessage(gameOverGrid, msgSetTextString, 0, 0, 0, 0, 1, "Black wins with Five-in-a-row.");
  }
  GuiSendMessage(gameOverGrid, msgShowWindow, 0, 0, 0, 0, 0, 0);
}

// One check through the stone at m. The stone itself is counted without reading its cell.
void CheckFive(Int32 m, const FiveColour& colour) {
  Array<int16_t> fiveCells;
  DimArray(fiveCells, 8);
  for (Int32 d = 1; d <= 4; d = d + 1) {
    Int32 n = 1;
    fiveCells[1] = static_cast<int16_t>(int32_t{m});
    for (Int32 k = 1; k <= 2; k = k + 1) {
      Int32 s = lineStep(d, k);
      Int32 p = m + s;
      while (board[p] == colour.cell) {
        n = n + 1;
        fiveCells[n] = static_cast<int16_t>(int32_t{p});
        p = p + s;
      }
    }
    if (n >= 5) {
      BlinkAndReport(fiveCells, n, colour);
      gameEnded = 1;
    }
  }
  FreeArray(fiveCells);
}

}  // namespace

void CheckBlackFive() {
  CheckFive(humanCell, {cellBlack, DrawBlackStone, true});
}

void CheckWhiteFive() {
  CheckFive(computerCell, {cellWhite, DrawWhiteStone, false});
}
