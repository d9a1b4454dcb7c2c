// A software raster over a caller's pixel buffer: filled rectangles, lines, ellipse outlines,
// coverage masks and block copies. It knows nothing of windows or grids; every operation
// clips to the canvas's clip rectangle and hands back the rectangle it touched.
#pragma once

#include <cstdint>
#include <vector>

namespace raster {

// Half-open: columns left .. right-1, rows top .. bottom-1.
struct Rect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;

  bool Empty() const { return right <= left || bottom <= top; }
  bool Contains(int32_t x, int32_t y) const {
    return x >= left && x < right && y >= top && y < bottom;
  }
};

Rect Intersect(const Rect& a, const Rect& b);
// The smallest rectangle holding both; an empty one adds nothing.
Rect Union(const Rect& a, const Rect& b);

struct Canvas {
  uint32_t* pixels = nullptr;
  int32_t width = 0;
  int32_t height = 0;
  int32_t stride = 0;
  Rect clip;  // further limited to the buffer itself
};

// The clip rectangle within the buffer.
Rect ClipOf(const Canvas& canvas);

// The pixels from (x1, y1) to (x2, y2), both corners included, in any order.
Rect FillRect(const Canvas& canvas, uint32_t pixel, int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// A Bresenham line, both end points included.
Rect Line(const Canvas& canvas, uint32_t pixel, int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// The outline of pixel radii (rx, ry) around (cx, cy): the offsets inside the ellipse with
// semi-axes (rx + 0.5, ry + 0.5) and not inside the one with (rx - 0.5, ry - 0.5). Outlines
// whose radii grow by at most one pixel at a time therefore add up to a solid region.
Rect EllipseOutline(const Canvas& canvas, uint32_t pixel, int32_t cx, int32_t cy, int32_t rx,
                    int32_t ry);

// Blends `pixel` over the canvas at (x, y) by a coverage mask (0 transparent to 255 solid).
Rect BlendMask(const Canvas& canvas, uint32_t pixel, int32_t x, int32_t y, int32_t maskWidth,
               int32_t maskHeight, const uint8_t* coverage);

// Copies a source buffer onto the canvas with its top left pixel at (x, y).
Rect Copy(const Canvas& canvas, int32_t x, int32_t y, const uint32_t* source, int32_t sourceWidth,
          int32_t sourceHeight, int32_t sourceStride);

// A width × height picture made new × newHeight: what fits keeps its place at the top left,
// the rest is `fill`. Throws std::bad_alloc without the memory, or without room to spare for
// the libraries afterwards (RtRoomFor).
std::vector<uint32_t> Resized(const std::vector<uint32_t>& pixels, int32_t width, int32_t height,
                              int32_t newWidth, int32_t newHeight, uint32_t fill);

}  // namespace raster
