// The worked examples of the rules as tables of cases, one table for each question. The game's
// own rules (game_rules_test) and their second statement (reference_rules.h) are both held to
// every case.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "tests/support/board_points.h"

// The stones on an otherwise empty board.
struct Stones {
  Cells black;
  Cells white;
};

// The full board without a five: black where column + 2 x row leaves 0 or 1 by 4.
Stones FullBoard();
// The full board with some squares changed: to black, to white or to empty.
Stones FullBoardWith(const Cells& black, const Cells& white, const Cells& empty);

// A stone just placed, and whether it completes five.
struct FiveCase {
  const char* name;
  bool black;  // the colour of the stone just placed
  int32_t placed;
  Cells own;        // the other stones of its colour
  Cells other;      // stones of the other colour
  Cells run;        // the stones that blink: every run of five or more through `placed`
  int32_t reports;  // how many runs of five or more
};
const std::vector<FiveCase>& FiveCases();

// The computer's scores of some empty squares, and the square its search takes.
struct ScoreCase {
  const char* name;
  Stones position;
  std::vector<std::pair<int32_t, int32_t>> scores;  // square, score
  int32_t answer;  // the square the search takes; 0 where the case does not say
};
const std::vector<ScoreCase>& ScoreCases();

// Whether either colour still has room for five.
struct NoFiveCase {
  const char* name;
  Stones position;
  bool ends;
  int32_t whiteBlocked;  // 1: white has no room for five
  int32_t blackBlocked;
};
const std::vector<NoFiveCase>& NoFiveCases();
