// The board's drawing and the answer to a click, on whichever SDL video driver the environment
// names (offscreen headless, x11 under Xvfb).
#include <benchmark/benchmark.h>

#include "game/routines.h"
#include "game/state.h"
#include "platform/backend/backend.h"
#include "tests/support/game_start.h"

namespace {

// The program as it waits for the first click, once, with its picture on the screen.
void StartBoardOnce() {
  static const bool started = [] {
    StartGameWithBoard();
    backend::Flush();
    return true;
  }();
  (void)started;
}

// The pause is its 10,000,000 stored increments: milliseconds (about 3 ms, near one increment
// a clock cycle, on a 2.6 GHz machine). A pause that the optimiser had folded away would show
// as nanoseconds, and its increments as far more a second than the clock has cycles.
void BM_Pause(benchmark::State& state) {
  StartBoardOnce();
  for (auto _ : state) {
    Pause();
    benchmark::DoNotOptimize(delayCounter);
  }
  state.counters["increments"] =
      benchmark::Counter(10000000, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_Pause)->Unit(benchmark::kMillisecond);

// One stone: 781 outlines, and the picture on the screen when the drawing stops.
void BM_StoneDrawnAndShown(benchmark::State& state) {
  StartBoardOnce();
  stoneX = 450;
  stoneY = 550;
  for (auto _ : state) {
    DrawBlackStone();
    backend::Flush();
  }
}
BENCHMARK(BM_StoneDrawnAndShown)->Unit(benchmark::kMicrosecond);

// The computer's whole answer after the person's first stone: the search, its 10 blink steps
// and the checks that follow, from a fresh board each time.
void BM_AnswerToClick(benchmark::State& state) {
  StartBoardOnce();
  const Array<int16_t> emptyBoard = board;
  for (auto _ : state) {
    state.PauseTiming();
    board = emptyBoard;
    board[44] = cellBlack;
    humanCell = 44;
    gameEnded = 0;
    state.ResumeTiming();
    CheckBlackFive();
    CheckFivePossible();
    ComputerMove();
    CheckFivePossible();
    backend::Flush();
  }
  board = emptyBoard;
}
BENCHMARK(BM_AnswerToClick)->Unit(benchmark::kMillisecond);

// The floor of that answer: its 20 pauses alone.
void BM_TwentyPauses(benchmark::State& state) {
  StartBoardOnce();
  for (auto _ : state) {
    for (int i = 0; i < 20; ++i)
      Pause();
  }
}
BENCHMARK(BM_TwentyPauses)->Unit(benchmark::kMillisecond);

}  // namespace
