// The rules without drawing: one search of the computer player and one no-five check, both on
// a board in the middle of a game that neither ends.
#include <benchmark/benchmark.h>

#include "game/computer_player.h"
#include "game/routines.h"
#include "game/state.h"

namespace {

// Ten moves each, from a game in which nobody has five yet and both colours still have room.
void SetUpMidGame() {
  InitGameData();
  for (int32_t index = 0; index <= 99; ++index)
    board[index] = cellBorder;
  for (int32_t column = 1; column <= 8; ++column) {
    for (int32_t row = 1; row <= 8; ++row)
      board[10 * column + row] = cellEmpty;
  }
  for (int32_t c : {44, 54, 56, 35, 64, 25, 75, 63, 36, 57})
    board[c] = cellBlack;
  for (int32_t c : {45, 34, 55, 53, 74, 65, 24, 66, 47, 46})
    board[c] = cellWhite;
  gameEnded = 0;
  gameOverGrid = 0;
}

void BM_ComputerSearch(benchmark::State& state) {
  SetUpMidGame();
  for (auto _ : state) {
    benchmark::DoNotOptimize(SearchComputerCell());
  }
  if (board[computerCell] != cellEmpty) state.SkipWithError("the search chose an occupied square");
}
BENCHMARK(BM_ComputerSearch)->Unit(benchmark::kMicrosecond);

void BM_NoFiveCheck(benchmark::State& state) {
  SetUpMidGame();
  for (auto _ : state) {
    CheckFivePossible();
    benchmark::DoNotOptimize(whiteBlocked);
  }
  if (gameEnded != 0) state.SkipWithError("the bench board ended the game");
}
BENCHMARK(BM_NoFiveCheck)->Unit(benchmark::kMicrosecond);

}  // namespace
