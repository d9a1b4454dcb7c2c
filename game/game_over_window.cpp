// The game-over window: its creation through the grid type "GameOver" at start-up, and the
// callback through which the platform reports what happens to the game-over grid.
#include <utility>

#include "game/game_over_call.h"
#include "game/routines.h"
#include "game/state.h"
#include "platform/gui/gui.h"

namespace {

// A selection reported by the grid itself (kid 0) or by its label (kid 1): nothing to do.
void GameOverCodeSelection(const Slot& kid) {
  switch (kid.number) {
    case 0:
      break;
    case 1:
      break;
    default:
      break;
  }
}

}  // namespace

void GameOverCall::GameOverCreateWindow() {
  // Only a position of exactly 0 takes the default; a negative one is used as it comes.
  if (v0.number == 0) v0.number = designX;
  if (v1.number == 0) v1.number = designY;
  if (v2.number <= 0) v2.number = designWidth;
  if (v3.number <= 0) v3.number = designHeight;

  Slot windowCreate = msgWindowCreate;
  GuiWindow(window, windowCreate, v0, v1, v2, v3, r0, r1);

  // The grid fills the new window as its top grid; the display name waits aside meanwhile.
  v0.number = 0;
  v1.number = 0;
  r0 = window.number;
  displayName = std::move(r1.text);
  r1.Clear();

  GameOverCreate();

  r1.Clear();
  r1.text = std::move(displayName);
  displayName.clear();

  Slot windowRegister = msgWindowRegister;
  Slot noValue = -1;
  Slot title = "GameOver";
  GuiWindow(window, windowRegister, grid, noValue, v2, v3, r0, title);
}

int32_t CreateWindows() {
  Slot grid = 0;
  Slot message = msgCreateWindow;
  Slot v0, v1, v2, v3, r0, r1;
  GameOver(grid, message, v0, v1, v2, v3, r0, r1);

  GuiSendMessage(grid.number, msgSetCallback, grid.number, Slot(GameOverCode), -1, -1, -1, 0);
  GuiSendMessage(grid.number, msgInitialize, 0, 0, 0, 0, 0, 0);
  GuiSendMessage(grid.number, msgSetGridProperties, -1, 0, 0, 0, 0, 0);
  return 0;
}

int32_t GameOverCode(Slot& grid, Slot& message, Slot& v0, Slot& v1, Slot& v2, Slot& v3, Slot& kid,
                     Slot& r1) {
  gameOverGrid = grid.number;

  // The reported message stands in for "Callback". It is kept here rather than written into
  // the caller's slot, which the platform may still be dispatching on.
  int32_t reported = message.number;
  if (reported == msgCallback) reported = r1.number;

  if (reported == msgSelection) {
    GameOverCodeSelection(kid);
  } else if (reported == msgCloseWindow) {
    GuiSendMessage(grid.number, msgHideWindow, 0, 0, 0, 0, 0, 0);
  }
  return 0;
}
