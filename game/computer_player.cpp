// The computer player: scores every empty square from the four lines through it, for what a
// white stone there builds and what it blocks of black, and plays the first best square.
#include "game/computer_player.h"

#include "game/routines.h"
#include "game/state.h"

namespace {

// What one colour's runs are worth on a line: plain weight, and the extra for a run open at
// both ends, by run length 2 to 4. A run of one is worth `single`; five or more `five`.
struct ColourWeights {
  int16_t cell;
  int32_t single;
  int32_t plain[5];
  int32_t open[5];
};

constexpr ColourWeights kWhiteWeights = {
    cellWhite, 1, {0, 0, 2, 100, 10000}, {0, 0, 4, 400, 40000}};
constexpr ColourWeights kBlackWeights = {
    cellBlack, 0, {0, 0, 2, 100, 10000}, {0, 0, 4, 300, 30000}};
constexpr int32_t kWhiteFive = 1000000;  // sets the score: a win beats everything else
constexpr int32_t kBlackFive = 500000;   // added: blocking black's five
constexpr int32_t kCentreBonus = 100;

// The working values of one search; EvaluateCell and KeepBestCell work on them directly.
struct Search {
  Int32 c, d, k, s, p;
  Int32 best;
  Int32 score;
  Int32 roomW, roomB;
  Int32 runW, runB;
  Int32 openA, openB, open;

  void Run();
  void EvaluateCell();
  void KeepBestCell();
  void ColourPart(const ColourWeights& colour, Int32& room, Int32& run);
};

// Steps 1 and 2 of ComputerMove: every empty square from 11 to 88, in ascending order.
void Search::Run() {
  best = 0;
  for (c = 11; c <= 88; c = c + 1) {
    if (board[c] == cellEmpty) {
      score = 0;
      EvaluateCell();
      KeepBestCell();
    }
  }
}

void Search::EvaluateCell() {
  for (d = 1; d <= 4; d = d + 1) {
    ColourPart(kWhiteWeights, roomW, runW);
    ColourPart(kBlackWeights, roomB, runB);
  }
  if (c == 44 || c == 45 || c == 54 || c == 55) score = score + kCentreBonus;
}

// The strict comparison gives ties to the square met first: the lowest index.
void Search::KeepBestCell() {
  if (score > best) {
    best = score;
    computerCell = c;
  }
}

// One colour on line d through c: nothing unless the line has room for five; else the run
// through c by its length and whether the squares past both its ends are empty.
void Search::ColourPart(const ColourWeights& colour, Int32& room, Int32& run) {
  open = 0;
  openA = 0;
  openB = 0;
  run = 1;
  room = RoomOnLine(c, d, colour.cell);
  if (room < 5) return;
  for (k = 1; k <= 2; k = k + 1) {
    s = lineStep(d, k);
    if (board[c + s] == colour.cell) {
      p = c + s;
      while (board[p] == colour.cell) {
        run = run + 1;
        p = p + s;
      }
      if (board[p] == cellEmpty) {
        if (k == 1) openA = 1;
        if (k == 2) openB = 1;
      }
    }
  }
  if (openA == 1 && openB == 1) {
    open = 1;
  } else if (openA == 1) {
    if (board[c + lineStep(d, 2)] == cellEmpty) open = 1;
  } else if (openB == 1) {
    if (board[c + lineStep(d, 1)] == cellEmpty) open = 1;
  }
  if (run >= 5) {
    if (colour.cell == cellWhite) {
      score = kWhiteFive;
    } else {
      score = score + kBlackFive;
    }
  } else if (run == 1) {
    score = score + colour.single;
  } else {
    score = score + colour.plain[run];
    if (open == 1) score = score + colour.open[run];
  }
}

}  // namespace

Int32 SearchComputerCell() {
  Search search;
  search.Run();
  return search.best;
}

Int32 ScoreOfCell(int32_t c) {
  Search search;
  search.c = c;
  search.EvaluateCell();
  return search.score;
}

// A search that finds no square above 0 places nothing: the callers' no-five check rules it
// out, and a stone must never go on a square that is not empty.
void ComputerMove() {
  if (SearchComputerCell() == 0) return;
  PlaceComputerStone();
  CheckWhiteFive();
}

void PlaceComputerStone() {
  CentreStoneOn(computerCell);
  for (blinkCounter = 1; blinkCounter <= 10; blinkCounter = blinkCounter + 1) {
    EraseStone();
    Pause();
    DrawWhiteStone();
    Pause();
  }
  board[computerCell] = cellWhite;
}
