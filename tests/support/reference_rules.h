// A second, deliberately plain statement of the game's rules, kept apart from the game's own
// code so that tests can check the game's answers against it: where a press lands, when a
// stone completes five, when neither colour can still make five, and which square the
// computer plays.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace reference {

inline constexpr int16_t kEmpty = 46;
inline constexpr int16_t kBlack = 66;
inline constexpr int16_t kWhite = 87;
inline constexpr int16_t kBorder = -99;

// 100 cells, index 10 * column + row; columns and rows 0 and 9 are the border ring.
using Position = std::array<int16_t, 100>;

// The board as it stands before the first move.
Position EmptyBoard();

// The cell under a pixel of the 551 x 457 board grid, -1 for a pixel outside the grid. Exact
// arithmetic: x = 100 + 800 px / 550 and y = 900 - 800 py / 456, floored, then hundreds.
int32_t CellAtPixel(int32_t px, int32_t py);

// True when `colour` on `cell` makes an unbroken line of five or more through it; the cell
// counts as that colour whatever it holds.
bool CompletesFive(const Position& position, int32_t cell, int16_t colour);

// True when some empty square has room for five of `colour` on one line.
bool CanStillMakeFive(const Position& position, int16_t colour);

// The computer's score of the empty square `cell`.
int64_t Score(const Position& position, int32_t cell);

// The square the computer plays: the lowest index among the highest scores above 0; 0 when no
// square scores above 0.
int32_t Answer(const Position& position);

enum class Outcome { kPlaying, kBlackWins, kWhiteWins, kDraw };

// One click of the person on the empty square `cell` and what follows within it.
struct Turn {
  Position after{};
  int32_t white = 0;  // the computer's square, 0 when it did not answer
  Outcome outcome = Outcome::kPlaying;
};
Turn PersonMoves(const Position& position, int32_t cell);

// The label's one-line text once the game has this outcome.
std::string ResultText(Outcome outcome);

}  // namespace reference
