// The grid function of the grid type "GameOver": registration of the type on the first call,
// the dispatch of every message, and the creation of the game-over grid with its label.
#include "game/game_over_call.h"
#include "game/routines.h"
#include "game/state.h"
#include "platform/gfx/gfx.h"
#include "platform/gui/gui.h"
#include "platform/rt/runtime.h"

namespace {

constexpr const char* kUndefinedMessageLine =
    "GameOver() : Initialize : error ::: (undefined message)";

}  // namespace

int32_t GameOver(Slot& grid, Slot& message, Slot& v0, Slot& v1, Slot& v2, Slot& v3, Slot& r0,
                 Slot& r1) {
  GameOverCall call{grid, message, v0, v1, v2, v3, r0, r1, {}, {}, {}, {}};
  if (sub.empty() && !call.GameOverInitialize()) return 0;

  if (GuiProcessMessage(grid, message, v0, v1, v2, v3, r0, r1, gridType) != 0) return 0;

  // The platform has refused every negative number already; the lower test keeps the look-up
  // inside the table should it ever let one through.
  if (message.number >= 0 && message.number <= upperMessage) {
    call.RunSub(TableEntry(sub, message.number));
  }
  return 0;
}

void GameOverCall::RunSub(int32_t number) {
  switch (number) {
    case kSubCreate:
      GameOverCreate();
      break;
    case kSubCreateWindow:
      GameOverCreateWindow();
      break;
    case kSubRedrawn:
      GameOverRedrawn();
      break;
    case kSubSelection:
      GameOverSelection();
      break;
    default:
      break;
  }
}

bool GameOverCall::GameOverInitialize() {
  GuiGetDefaultMessageFuncArray(func);

  int32_t last = upperMessage;
  GfxMessageNameToNumber("LastMessage", last);
  upperMessage = last;

  // Reports of the label ("Callback") go on to the game-over grid's own callback.
  TableEntry(func, msgCallback) = GuiCallback;

  sub.assign(static_cast<size_t>(int32_t{upperMessage + 1}), kSubNone);
  TableEntry(sub, msgCreate) = kSubCreate;
  TableEntry(sub, msgCreateWindow) = kSubCreateWindow;
  TableEntry(sub, msgRedrawn) = kSubRedrawn;
  TableEntry(sub, msgSelection) = kSubSelection;

  // An entry 0 means a message whose name was never registered.
  if (TableEntry(sub, 0) != kSubNone) ConsoleWriteLine(kUndefinedMessageLine);
  if (TableEntry(func, 0) != nullptr) ConsoleWriteLine(kUndefinedMessageLine);

  GuiRegisterGridType(gridType, "GameOver", GameOver, func, sub);

  designX = 322;
  designY = 282;
  designWidth = 308;
  designHeight = 80;

  GuiSetGridTypeProperty(gridType, "x", designX);
  GuiSetGridTypeProperty(gridType, "y", designY);
  GuiSetGridTypeProperty(gridType, "width", designWidth);
  GuiSetGridTypeProperty(gridType, "height", designHeight);
  GuiSetGridTypeProperty(gridType, "maxWidth", designWidth);
  GuiSetGridTypeProperty(gridType, "maxHeight", designHeight);
  GuiSetGridTypeProperty(gridType, "minWidth", designWidth);
  GuiSetGridTypeProperty(gridType, "minHeight", designHeight);
  GuiSetGridTypeProperty(gridType, "can", kCallback);

  // A call with message 0 serves to register the grid type alone.
  return message.number != 0;
}

void GameOverCall::GameOverCreate() {
  if (v0.number <= 0) v0.number = 0;
  if (v1.number <= 0) v1.number = 0;
  if (v2.number <= 0) v2.number = designWidth;
  if (v3.number <= 0) v3.number = designHeight;

  GuiCreateGrid(grid, gridType, v0, v1, v2, v3, r0, r1, GameOver);
  GuiSendMessage(grid.number, msgSetGridName, 0, 0, 0, 0, 0, "GameOver");

  // The label, kid number 1 of the new grid.
  Slot create = msgCreate;
  Slot x = 4;
  Slot y = 4;
  Slot width = 296;
  Slot height = 68;
  Slot labelWindow = r0.number;
  Slot parent = grid.number;
  GuiLabel(g, create, x, y, width, height, labelWindow, parent);

  GuiSendMessage(g.number, msgSetCallback, grid.number, Slot(GameOver), -1, -1, 1, grid.number);
  GuiSendMessage(g.number, msgSetGridName, 0, 0, 0, 0, 0, "GameOverLabel");
  GuiSendMessage(g.number, msgSetColor, kBrightGrey, kBlack, kBrightGrey, kBrightGrey, 0, 0);
  GuiSendMessage(g.number, msgSetColorExtra, kGrey, kLightYellow, kBlack, kBlack, 0, 0);
  GuiSendMessage(g.number, msgSetTexture, kTextureNone, 0, 0, 0, 0, 0);
  GuiSendMessage(g.number, msgSetTextString, 0, 0, 0, 0, 0, "White wins with Five-in-a-row.");

  GameOverResize();
}

// The grid keeps its label where it is whatever its own size.
void GameOverCall::GameOverResize() {}

void GameOverCall::GameOverRedrawn() {
  Slot redrawn = msgRedrawn;
  GuiCallback(grid, redrawn, v0, v1, v2, v3, r0, r1);
}

void GameOverCall::GameOverSelection() {}
