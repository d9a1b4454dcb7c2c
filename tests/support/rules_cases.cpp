/*
 * Builds constant tables of board positions together with the answers expected for them. Squares
 * are numbered 10 * column + row with both from 1 to 8, so a step of 1 runs along a column, 10
 * across, and 11 and 9 along the diagonals. Each table is a function-local static, built at the
 * first call and handed out by reference afterwards. Two tables list their stones outright, while
 * the third starts mostly from a full board and changes a few squares.
 */
#include "tests/support/rules_cases.h"

#include <algorithm>

// One step along a column adds 2 to the sum, so colours alternate; a step across or along a
// diagonal changes it by 1 or 3, so they go in pairs. No run is longer than two: row 1 starts
// white, black, black, white, white, black.
Stones FullBoard() {
  Stones position;
  for (int32_t column = 1; column <= 8; ++column) {
    for (int32_t row = 1; row <= 8; ++row) {
      const int32_t index = 10 * column + row;
      ((column + 2 * row) % 4 <= 1 ? position.black : position.white).push_back(index);
    }
  }
  return position;
}

// The three lists must not overlap: a square named in both `black` and `white` would end up in
// both colours.
Stones FullBoardWith(const Cells& black, const Cells& white, const Cells& empty) {
  Stones position = FullBoard();
  auto in = [](const Cells& list, int32_t c) {
    return std::find(list.begin(), list.end(), c) != list.end();
  };
  // Takes the named squares out of both colours first, so that a recoloured square is not listed
  // twice and an emptied one is in neither list.
  auto drop = [&](Cells& cells) {
    std::erase_if(cells, [&](int32_t c) { return in(black, c) || in(white, c) || in(empty, c); });
  };
  drop(position.black);
  drop(position.white);
  position.black.insert(position.black.end(), black.begin(), black.end());
  position.white.insert(position.white.end(), white.begin(), white.end());
  return position;
}

// A stone shared by two runs is listed once in `run`: through 44 go 14 to 54 across and 41 to 45
// in the column, nine squares and two reports. The edge cases rely on the border ring: from 18 the
// next indices are 19 and 20, so 21 does not continue the column.
const std::vector<FiveCase>& FiveCases() {
  static const std::vector<FiveCase> cases = {
      {"exactly five up", true, 15, {11, 12, 13, 14}, {}, {11, 12, 13, 14, 15}, 1},
      {"placed inside the run", true, 14, {12, 13, 15, 16}, {}, {12, 13, 14, 15, 16}, 1},
      {"six across", true, 31, {11, 21, 41, 51, 61}, {}, {11, 21, 31, 41, 51, 61}, 1},
      {"seven on the step-9 diagonal",
       true,
       45,
       {18, 27, 36, 54, 63, 72},
       {81},
       {18, 27, 36, 45, 54, 63, 72},
       1},
      {"eight on the step-11 diagonal",
       true,
       44,
       {11, 22, 33, 55, 66, 77, 88},
       {},
       {11, 22, 33, 44, 55, 66, 77, 88},
       1},
      {"four then a gap", true, 14, {11, 12, 13, 16, 17}, {}, {}, 0},
      {"four then the other colour", true, 14, {11, 12, 13, 16}, {15}, {}, 0},
      {"no run over the top of a column", true, 18, {15, 16, 17, 21, 22}, {}, {}, 0},
      {"no run under the bottom of a column", true, 15, {16, 17, 18, 21, 22}, {}, {}, 0},
      {"no run over the edge of a diagonal", true, 15, {26, 37, 48, 61, 72}, {}, {}, 0},
      {"only lines through the stone", true, 11, {81, 82, 83, 84, 85}, {}, {}, 0},
      {"two directions at once",
       true,
       44,
       {14, 24, 34, 54, 41, 42, 43, 45},
       {},
       {14, 24, 34, 44, 54, 41, 42, 43, 45},
       2},
      {"white five", false, 47, {43, 44, 45, 46}, {42, 48}, {43, 44, 45, 46, 47}, 1},
      {"white four", false, 47, {44, 45, 46}, {43, 48}, {}, 0},
      {"white between black", false, 14, {}, {12, 13, 15, 16}, {}, 0},
  };
  return cases;
}

// On the empty board the figures come to one point for each line with room for five, plus 100 on
// the four centre squares. Square 14 gets 3: its step-9 diagonal has just 14, 23, 32 and 41. Where
// 11 and 66 tie at 1000000, the lower index is the answer.
const std::vector<ScoreCase>& ScoreCases() {
  static const std::vector<ScoreCase> cases = {
      {"empty board",
       {},
       {{11, 3}, {14, 3}, {33, 4}, {44, 104}, {45, 104}, {54, 104}, {55, 104}},
       44},
      {"black on 44", {{44}, {}}, {{45, 109}, {54, 109}, {55, 109}}, 45},
      {"then 43", {{44, 43}, {45}}, {{54, 119}}, 54},
      {"then 42", {{44, 43, 42}, {45, 54}}, {{36, 503}, {41, 2}}, 36},
      {"open three against closed", {{42, 43}, {}}, {{44, 504}, {41, 102}}, 44},
      {"white five against the block",
       {{12, 13, 14, 15, 87}, {22, 33, 44, 55}},
       {{11, 1000000}, {66, 1000000}, {16, 500002}},
       11},
      // Column 1: white 12, 13, 14 and black 16. From 15 the white room is 11 to 15 (5): a closed
      // four; with black on 11 as well the room is 4 and the column counts nothing.
      {"room of five", {{16}, {12, 13, 14}}, {{15, 10002}}, 0},
      {"room of four", {{11, 16}, {12, 13, 14}}, {{15, 2}}, 0},
      // Two white runs of two joined into five in column 1, then the row and one diagonal add.
      {"white five joined from two runs", {{}, {12, 13, 15, 16}}, {{14, 1000002}}, 14},
      {"black five joined from two runs", {{12, 13, 15, 16}, {}}, {{14, 500002}}, 14},
      {"black six counts as five", {{12, 13, 15, 16, 17}, {}}, {{14, 500002}}, 14},
      // A white five across through the centre: the column's point is discarded, both
      // diagonals and the centre bonus come on top.
      {"centre bonus on top of a five", {{}, {14, 24, 34, 54}}, {{44, 1000102}}, 44},
  };
  return cases;
}

// `ends` is true in exactly the rows where both blocked flags are 1. With 21 and 31 turned white
// and 51 emptied, white has room from 11 to 51; a black stone on 51 leaves four squares and closes
// it.
const std::vector<NoFiveCase>& NoFiveCases() {
  static const std::vector<NoFiveCase> cases = {
      {"first stone", {{44}, {}}, false, 0, 0},
      {"first answer", {{44}, {45}}, false, 0, 0},
      {"full board", FullBoard(), true, 1, 1},
      {"white room of five across", FullBoardWith({}, {11, 21, 31, 41}, {51}), false, 0, 1},
      {"that square filled black", FullBoardWith({51}, {11, 21, 31, 41}, {}), true, 1, 1},
      {"white room of four", FullBoardWith({51}, {21, 31}, {11, 41}), true, 1, 1},
      {"that room opened to five", FullBoardWith({}, {21, 31}, {11, 41, 51}), false, 0, 1},
  };
  return cases;
}
