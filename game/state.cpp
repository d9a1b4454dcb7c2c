// The game's module-level state. Every variable starts at zero; ModulePrologue zeroes it again
// before the start-up routines fill it.
#include "game/state.h"

Array<int16_t> board;
Array<int16_t> lineStep;
StringArray noFiveText;

Int32 gameEnded;
Int32 humanCell;
Int32 computerCell;
Int32 blackBlocked;
Int32 whiteBlocked;
Int32 stoneX;
Int32 stoneY;
Int32 clickX;
Int32 clickY;
Int32 clickColumn;
Int32 clickRow;
Int32 blinkCounter;
Int32 delayCounter;
int32_t boardGrid = 0;
int32_t gameOverGrid = 0;

#define TAVORIN_DEFINE_MESSAGE(name) int32_t msg##name = 0;
#define TAVORIN_SKIP_MESSAGE(name)
TAVORIN_MESSAGE_NAMES(TAVORIN_DEFINE_MESSAGE, TAVORIN_SKIP_MESSAGE)
#undef TAVORIN_DEFINE_MESSAGE
#undef TAVORIN_SKIP_MESSAGE
int32_t msgLastMessage = 0;

int32_t cursorNumber[kCursorVariables] = {};
int32_t iconNumber[kIconVariables] = {};
int32_t displayWidth = 0;
int32_t displayHeight = 0;
int32_t borderWidth = 0;
int32_t titleHeight = 0;

Int32 designX;
Int32 designY;
Int32 designWidth;
Int32 designHeight;
Int32 upperMessage;
int32_t gridType = 0;
MessageSubArray sub;
