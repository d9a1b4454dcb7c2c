// A fresh board per test, and counts of the board model.
#include "tests/support/game_fixture.h"

#include <algorithm>

#include "game/routines.h"
#include "game/state.h"
#include "tests/support/platform_fixture.h"

int32_t CountCells(int16_t cell) {
  return static_cast<int32_t>(std::count(board.Cells().begin(), board.Cells().end(), cell));
}

void GameTest::SetUp() {
  SetUpBoard();
  DispatchAll();
}
