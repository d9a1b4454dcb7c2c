// The game started through its own routines, in the program's order.
#include "tests/support/game_start.h"

#include "game/routines.h"
#include "tests/support/platform_fixture.h"

void StartGame() {
  StartPlatformOnce();
  ModulePrologue();
  RegisterGuiNames();
  InitGameData();
}

void StartGameWithWindows() {
  StartGame();
  CreateWindows();
}

void StartGameWithBoard() {
  StartGameWithWindows();
  SetUpBoard();
}
