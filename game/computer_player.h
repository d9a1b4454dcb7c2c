// The computer player's search, open to the tests and the benchmark; ComputerMove runs the same
// code before it places its stone.
#pragma once

#include <cstdint>

#include "platform/rt/checked_int.h"

// Scores every empty square and leaves the first one with the highest score in computerCell.
// Returns that score; when it is 0 no square was taken and computerCell is left as it was.
Int32 SearchComputerCell();

// The score of the empty square c as the search gives it.
Int32 ScoreOfCell(int32_t c);
