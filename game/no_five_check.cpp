// The no-five check: the game ends undecided once no empty square has, on any line through it,
// room for five of one colour. A full board has no empty square and so ends the same way.
#include "game/routines.h"
#include "game/state.h"

namespace {

// The working values of one check; CountRoom works on them directly.
struct NoFiveCheck {
  Int32 i, d;
  Int32 roomW, roomB;

  void Run();
  void CountRoom();
};

void NoFiveCheck::Run() {
  whiteBlocked = 1;
  blackBlocked = 1;
  for (i = 11; i <= 88; i = i + 1) {
    if (board[i] == cellEmpty) CountRoom();
  }
  if (whiteBlocked == 1 && blackBlocked == 1) {
    GuiSendMessage(gameOverGrid, msgSetTextString, 0, 0, 0, 0, 1, "");
    GuiSendMessage(gameOverGrid, msgSetTextArray, 0, 0, 0, 0, 1, noFiveText);
    GuiSendMessage(gameOverGrid, msgShowWindow, 0, 0, 0, 0, 0, 0);
    gameEnded = 1;
  }
}

// The rooms of the empty square i in all four directions, white's walks first. Never cut short.
void NoFiveCheck::CountRoom() {
  for (d = 1; d <= 4; d = d + 1) {
    roomW = RoomOnLine(i, d, cellWhite);
    roomB = RoomOnLine(i, d, cellBlack);
    if (roomW >= 5) whiteBlocked = 0;
    if (roomB >= 5) blackBlocked = 0;
  }
}

}  // namespace

void CheckFivePossible() {
  NoFiveCheck check;
  check.Run();
}
