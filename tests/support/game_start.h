// The game's start-up inside a test or benchmark program, as the program's own start does it.
#pragma once

// The platform once, then the module prologue, the name registration and the program data.
void StartGame();
// StartGame, then the windows the program makes before its board.
void StartGameWithWindows();
// StartGameWithWindows, then the board set up: the program as it waits for the first click.
void StartGameWithBoard();
