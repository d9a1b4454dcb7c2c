// Image buffers kept as the window pixels they equal. A grid's image buffer holds a copy of
// everything drawn on the grid; as long as the window pixels under the grid are that very
// picture, the Image grid keeps no bitmap of its own and is read from the window, so a drawing on
// the grid is rastered once and the copy costs no memory. Whatever would make the two differ
// gives the image its own bitmap first. A new Image grid is all light grey and has no bitmap
// either until it is drawn on.
#pragma once

#include <cstdint>

#include "platform/gfx/gfx_tables.h"
#include "platform/gfx/raster.h"

namespace gfx {

// True when the grid's image buffer is kept as the window pixels under the grid.
bool ImageMirrored(const Grid& grid);

// Gives an Image grid a bitmap of its own, holding its picture; nothing when it has one.
void OwnBitmap(Grid& image);

// Before the window pixels in `area` (client pixels) change other than by a drawing on the grid
// `drawer` that keeps its image mirrored (0: none): images kept there get bitmaps of their own.
void SeparateImagesUnder(int32_t window, const raster::Rect& area, int32_t drawer);

// After the window pixels under the grid have become its image buffer's picture: keeps the
// image as those pixels when it is exactly the grid's size and the grid lies in its window.
// False, and nothing changed, otherwise.
bool MirrorImage(int32_t grid);

}  // namespace gfx
