// Points of the board grid: the centre of a square in scaled coordinates, the grid pixel of a
// scaled point, and stones drawn at a square.
#pragma once

#include <cstdint>
#include <vector>

// Squares of the board, by index (10 x column + row).
using Cells = std::vector<int32_t>;

// The scaled centre of the square with this index (10 x column + row).
int32_t CentreX(int32_t index);
int32_t CentreY(int32_t index);
// The pixel nearest to a scaled point of the board grid, halves to the even pixel.
int32_t PixelX(double x);
int32_t PixelY(double y);
// The board grid's pixel at the centre of the square.
uint32_t CentrePixel(int32_t index);
// Runs a stone routine (black, white or erase) at the square's centre.
void DrawAt(int32_t index, int32_t (*stone)());
