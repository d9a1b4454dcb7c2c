// The board window: one window with one grid, the board grid, backed by an image grid and
// scaled so that every square is 100 by 100 units; then the program's only message loop.
#include "game/routines.h"
#include "game/state.h"
#include "platform/gfx/gfx.h"

namespace {

constexpr int32_t kBoardLeft = 200;  // client area on the screen
constexpr int32_t kBoardTop = 100;
constexpr int32_t kBoardWidth = 551;  // pixels
constexpr int32_t kBoardHeight = 457;

// Every cell the border value, then the 64 playable squares empty, row by row.
void FillBoard() {
  for (Int32 index = 0; index <= 99; index = index + 1)
    board[index] = cellBorder;
  for (Int32 row = 1; row <= 8; row = row + 1) {
    for (Int32 column = 1; column <= 8; column = column + 1) {
      board[10 * column + row] = cellEmpty;
    }
  }
}

}  // namespace

void SetUpBoard() {
  int32_t window = 0;
  int32_t graphicsBoard = 0;
  int32_t grid = 0;
  int32_t imageGrid = 0;

  // Clicks are recognised by the number of "WindowMouseDown", kept in the "MouseDown" variable.
  DefineMessageName("WindowMouseDown", msgMouseDown);
  OpenWindow(window, kWindowDefault, kBoardLeft, kBoardTop, kBoardWidth, kBoardHeight,
             BoardFunction, "");
  ChangeWindowCaption(window, "Tavorin");
  GfxDisplayWindow(window);
  DefineGridType("GraphicsBoard", graphicsBoard);
  MakeGrid(grid, graphicsBoard, 0, 0, kBoardWidth, kBoardHeight, window, 0, BoardFunction);
  MakeGrid(imageGrid, kGridTypeImage, 0, 0, kBoardWidth, kBoardHeight, window, 0, nullptr);
  AttachImageBuffer(grid, imageGrid, 0, 0);
  MapGridToScaledBox(grid, 100.0, 900.0, 900.0, 100.0);
  boardGrid = grid;
  PaintGridBackground(grid, kLightGreen);
  FillBoard();

  OutlineBoxScaled(grid, kLightBlue, 100.0, 900.0, 900.0, 100.0);
  for (Int32 x = 200; x <= 800; x = x + 100) {
    LineScaled(grid, kLightBlue, static_cast<int32_t>(x), 100.0, static_cast<int32_t>(x), 900.0);
  }
  for (Int32 y = 200; y <= 800; y = y + 100) {
    LineScaled(grid, kLightBlue, 100.0, static_cast<int32_t>(y), 900.0, static_cast<int32_t>(y));
  }
  gameEnded = 0;
}

void CreateBoard() {
  SetUpBoard();
  for (;;)
    DispatchQueuedMessages(1);
}
