// The game's start-up inside a test program, as the program's own start does it, and a fixture
// that gives every test a fresh board window.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

// Squares of the board, by index (10 x column + row).
using Cells = std::vector<int32_t>;

// The platform once, then the module prologue, the name registration and the program data.
void StartGame();
// StartGame, then the windows the program makes before its board.
void StartGameWithWindows();

// How many cells of the board model hold the value.
int32_t CountCells(int16_t cell);

// The start-up once per test program, then a fresh board window per test with its drawing
// dispatched.
class GameTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { StartGameWithWindows(); }
  void SetUp() override;
};
