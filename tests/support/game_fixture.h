// A fixture that gives every test a fresh board window, after the game's start-up once per test
// program.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "tests/support/board_points.h"
#include "tests/support/game_start.h"

// How many cells of the board model hold the value.
int32_t CountCells(int16_t cell);

// The start-up once per test program, then a fresh board window per test with its drawing
// dispatched.
class GameTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { StartGameWithWindows(); }
  void SetUp() override;
};
