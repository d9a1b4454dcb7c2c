// The program's start: WinMain hands the process to the runtime, which starts the platform's
// libraries and then runs Entry once. Entry ends in the board's message loop and never returns.
#include "game/routines.h"
#include "game/state.h"
#include "platform/rt/runtime.h"
#include "platform/std/stdlib.h"

int32_t WinMain(InstanceHandle instance, InstanceHandle previous, const std::string& commandLine,
                int32_t showCommand) {
  return RuntimeMain(instance, previous, commandLine, showCommand, WinMain, EntryStub, 0, 0);
}

int32_t EntryStub() {
  return Entry();
}

int32_t Entry() {
  ModulePrologue();
  HideConsole();
  RegisterGuiNames();
  InitGameData();
  CreateWindows();
  StartBoard();
  return 0;
}

void ModulePrologue() {
  FreeArray(board);
  FreeArray(lineStep);
  FreeArray(noFiveText);

  gameEnded = 0;
  humanCell = 0;
  computerCell = 0;
  blackBlocked = 0;
  whiteBlocked = 0;
  stoneX = 0;
  stoneY = 0;
  clickX = 0;
  clickY = 0;
  clickColumn = 0;
  clickRow = 0;
  blinkCounter = 0;
  delayCounter = 0;
  boardGrid = 0;
  gameOverGrid = 0;

#define TAVORIN_ZERO_MESSAGE(name) msg##name = 0;
#define TAVORIN_SKIP_MESSAGE(name)
  TAVORIN_MESSAGE_NAMES(TAVORIN_ZERO_MESSAGE, TAVORIN_SKIP_MESSAGE)
#undef TAVORIN_ZERO_MESSAGE
#undef TAVORIN_SKIP_MESSAGE
  msgLastMessage = 0;

  for (int32_t& cursor : cursorNumber)
    cursor = 0;
  for (int32_t& icon : iconNumber)
    icon = 0;
  displayWidth = 0;
  displayHeight = 0;
  borderWidth = 0;
  titleHeight = 0;

  designX = 0;
  designY = 0;
  designWidth = 0;
  designHeight = 0;
  upperMessage = 0;
  gridType = 0;
  sub.clear();
}

void StartBoard() {
  CreateBoard();
}
