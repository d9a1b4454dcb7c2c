// The game's routines. They take no arguments and hand values to one another through the
// module state; the grid, window and callback functions have the platform's eight-slot shape.
#pragma once

#include <cstdint>

#include "platform/rt/slot.h"

// Start-up.
int32_t EntryStub();
int32_t Entry();
void ModulePrologue();
void RegisterGuiNames();
void InitGameData();
int32_t CreateWindows();
void StartBoard();

// The board window: CreateBoard is SetUpBoard followed by the message loop, which never ends.
[[noreturn]] void CreateBoard();
void SetUpBoard();
int32_t BoardFunction(Slot& wingrid, Slot& message, Slot& v0, Slot& v1, Slot& v2, Slot& v3,
                      Slot& r0, Slot& r1);

// Stones, the pause and the blink step.
int32_t DrawBlackStone();
int32_t DrawWhiteStone();
int32_t EraseStone();
void Pause();

// The rules.
void CheckBlackFive();
void CheckWhiteFive();
void ComputerMove();
void PlaceComputerStone();
void CheckFivePossible();

// The game-over window.
int32_t GameOver(Slot& grid, Slot& message, Slot& v0, Slot& v1, Slot& v2, Slot& v3, Slot& r0,
                 Slot& r1);
int32_t GameOverCode(Slot& grid, Slot& message, Slot& v0, Slot& v1, Slot& v2, Slot& v3, Slot& kid,
                     Slot& r1);
