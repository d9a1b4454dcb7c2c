// One call of the game-over grid function: references to its eight slots, its locals, and the
// subroutines that run inside it. The subroutines take no arguments of their own; they work on
// the call's slots, so what they change reaches the caller of GameOver.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gui/gui.h"
#include "platform/rt/array.h"
#include "platform/rt/slot.h"

// The numbers by which the `sub` table names the subroutines of GameOver; 0 is none.
enum GameOverSub : int32_t {
  kSubNone = 0,
  kSubCreate = 1,
  kSubCreateWindow = 2,
  kSubRedrawn = 3,
  kSubSelection = 4,
};

struct GameOverCall {
  Slot& grid;
  Slot& message;
  Slot& v0;
  Slot& v1;
  Slot& v2;
  Slot& v3;
  Slot& r0;
  Slot& r1;

  // Locals, empty at the start of every call and released when it returns.
  MessageFuncArray func;
  Slot window;
  std::string displayName;
  Slot g;

  bool GameOverInitialize();  // false: the call ends here (message 0)
  void GameOverCreate();
  void GameOverResize();
  void GameOverRedrawn();
  void GameOverSelection();
  void GameOverCreateWindow();  // game_over_window.cpp

  void RunSub(int32_t number);
};

// A table entry by message number; a number outside the table is a fatal run-time error.
template <class T>
T& TableEntry(std::vector<T>& table, int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= table.size()) RaiseSubscriptError();
  return table[static_cast<size_t>(index)];
}
