// The game's module-level state: the board model (with the arithmetic on it that several
// routines share), the program data, the game state, the numbers handed out by the platform
// and the statics of the game-over grid type. Everything here is zero until Entry's prologue
// and the start-up routines fill it.
#pragma once

#include <cstdint>

#include "game/message_names.h"
#include "platform/gui/gui.h"
#include "platform/rt/array.h"
#include "platform/rt/checked_int.h"

// Cell values.
inline constexpr int16_t cellEmpty = 46;    // '.'
inline constexpr int16_t cellBlack = 66;    // 'B'
inline constexpr int16_t cellWhite = 87;    // 'W'
inline constexpr int16_t cellBorder = -99;  // the border ring

// Colour numbers.
inline constexpr int32_t kBlack = 0;
inline constexpr int32_t kLightBlue = 4;
inline constexpr int32_t kLightGreen = 20;
inline constexpr int32_t kGrey = 62;
inline constexpr int32_t kBrightGrey = 93;
inline constexpr int32_t kLightYellow = 120;
inline constexpr int32_t kWhite = 124;

// Program data.
extern Array<int16_t> board;     // 0 to 99, index 10 * column + row
extern Array<int16_t> lineStep;  // [direction 1..4][side 1..2]
extern StringArray noFiveText;   // the two lines of the undecided end

// Game state.
extern Int32 gameEnded;
extern Int32 humanCell;
extern Int32 computerCell;
extern Int32 blackBlocked;
extern Int32 whiteBlocked;
extern Int32 stoneX;
extern Int32 stoneY;
extern Int32 clickX;
extern Int32 clickY;
extern Int32 clickColumn;
extern Int32 clickRow;
extern Int32 blinkCounter;
extern Int32 delayCounter;
extern int32_t boardGrid;
extern int32_t gameOverGrid;

// Board arithmetic that several routines share.

// Sets stoneX and stoneY, where the stone routines draw, to the centre of a cell's square:
// (index \ 10) x 100 + 50 across and (index MOD 10) x 100 + 50 up.
inline void CentreStoneOn(Int32 cell) {
  stoneX = cell / 10 * 100 + 50;
  stoneY = cell % 10 * 100 + 50;
}

// The room of a square on line d (1 to 4) for a colour: the square itself and every square
// reached from it on both sides, positive step first, over empty squares and that colour's
// stones. The no-five check and the computer player measure it alike.
inline Int32 RoomOnLine(Int32 square, Int32 d, int16_t colour) {
  Int32 room = 1;
  for (Int32 k = 1; k <= 2; k = k + 1) {
    const Int32 s = lineStep(d, k);
    Int32 p = square + s;
    while (board[p] == colour || board[p] == cellEmpty) {
      room = room + 1;
      p = p + s;
    }
  }
  return room;
}

// Message numbers, one variable per registered name (msgWindowClose and so on).
#define TAVORIN_DECLARE_MESSAGE(name) extern int32_t msg##name;
#define TAVORIN_SKIP_MESSAGE(name)
TAVORIN_MESSAGE_NAMES(TAVORIN_DECLARE_MESSAGE, TAVORIN_SKIP_MESSAGE)
#undef TAVORIN_DECLARE_MESSAGE
#undef TAVORIN_SKIP_MESSAGE
extern int32_t msgLastMessage;

// Cursor and icon numbers and the display metrics: registered, never read afterwards.
inline constexpr int32_t kCursorVariables = 21;
inline constexpr int32_t kIconVariables = 9;
extern int32_t cursorNumber[kCursorVariables];
extern int32_t iconNumber[kIconVariables];
extern int32_t displayWidth;
extern int32_t displayHeight;
extern int32_t borderWidth;
extern int32_t titleHeight;

// Statics of the game-over grid type.
extern Int32 designX;
extern Int32 designY;
extern Int32 designWidth;
extern Int32 designHeight;
extern Int32 upperMessage;
extern int32_t gridType;
extern MessageSubArray sub;  // empty until the grid type's first call
