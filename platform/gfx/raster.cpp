// The software raster. Coordinates may lie anywhere in the 32-bit range: work is limited to
// the clip rectangle, so a huge shape costs no more than the part that can be seen.
#include "platform/gfx/raster.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <new>

#include "platform/rt/runtime.h"

namespace raster {

namespace {

void SetPixel(const Canvas& canvas, int32_t x, int32_t y, uint32_t pixel) {
  canvas.pixels[static_cast<int64_t>(y) * canvas.stride + x] = pixel;
}

// Sets the pixels of one row from x1 to x2 inclusive, within the clip; returns what it set.
Rect Span(const Canvas& canvas, const Rect& clip, uint32_t pixel, int64_t y, int64_t x1,
          int64_t x2) {
  if (y < clip.top || y >= clip.bottom) return {};
  int64_t left = std::max<int64_t>(x1, clip.left);
  int64_t right = std::min<int64_t>(x2, clip.right - 1);
  if (left > right) return {};
  uint32_t* row = canvas.pixels + y * canvas.stride;
  std::fill(row + left, row + right + 1, pixel);
  return {static_cast<int32_t>(left), static_cast<int32_t>(y), static_cast<int32_t>(right + 1),
          static_cast<int32_t>(y + 1)};
}

// floor(a * sqrt(1 - dy² / b²)): the half-width of an ellipse's row, the same arithmetic for
// the outer and the inner ellipse so that neighbouring outlines meet exactly.
int64_t HalfWidth(double a, double b, int64_t dy) {
  double d = static_cast<double>(dy);
  double rest = 1.0 - (d * d) / (b * b);
  if (rest < 0.0) return -1;
  return static_cast<int64_t>(std::floor(a * std::sqrt(rest)));
}

uint8_t Mix(uint32_t over, uint32_t under, int shift, uint32_t coverage) {
  uint32_t o = (over >> shift) & 0xFF;
  uint32_t u = (under >> shift) & 0xFF;
  return static_cast<uint8_t>((o * coverage + u * (255 - coverage) + 127) / 255);
}

}  // namespace

Rect Intersect(const Rect& a, const Rect& b) {
  Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
         std::min(a.bottom, b.bottom)};
  if (r.Empty()) return {};
  return r;
}

Rect Union(const Rect& a, const Rect& b) {
  if (a.Empty()) return b.Empty() ? Rect{} : b;
  if (b.Empty()) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

Rect ClipOf(const Canvas& canvas) {
  if (canvas.pixels == nullptr || canvas.stride < canvas.width) return {};
  return Intersect(canvas.clip, Rect{0, 0, canvas.width, canvas.height});
}

Rect FillRect(const Canvas& canvas, uint32_t pixel, int32_t x1, int32_t y1, int32_t x2,
              int32_t y2) {
  Rect clip = ClipOf(canvas);
  Rect wanted{std::min(x1, x2), std::min(y1, y2), 0, 0};
  // right and bottom one past the larger corner, without leaving the 32-bit range.
  int64_t right = static_cast<int64_t>(std::max(x1, x2)) + 1;
  int64_t bottom = static_cast<int64_t>(std::max(y1, y2)) + 1;
  wanted.right = static_cast<int32_t>(std::min<int64_t>(right, clip.right));
  wanted.bottom = static_cast<int32_t>(std::min<int64_t>(bottom, clip.bottom));
  Rect r = Intersect(wanted, clip);
  for (int32_t y = r.top; y < r.bottom; ++y) {
    uint32_t* row = canvas.pixels + static_cast<int64_t>(y) * canvas.stride;
    std::fill(row + r.left, row + r.right, pixel);
  }
  return r;
}

Rect Line(const Canvas& canvas, uint32_t pixel, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  Rect clip = ClipOf(canvas);
  if (clip.Empty()) return {};
  // Step along the major axis; the minor coordinate at step t is the nearest one to the
  // ideal line (halves away from the start), as the error-term Bresenham loop gives it.
  int64_t dx = static_cast<int64_t>(x2) - x1;
  int64_t dy = static_cast<int64_t>(y2) - y1;
  bool steep = std::llabs(dy) > std::llabs(dx);
  int64_t major0 = steep ? y1 : x1;
  int64_t minor0 = steep ? x1 : y1;
  int64_t dMajor = steep ? dy : dx;
  int64_t dMinor = steep ? dx : dy;
  int64_t majorStep = dMajor < 0 ? -1 : 1;
  int64_t minorStep = dMinor < 0 ? -1 : 1;
  int64_t length = std::llabs(dMajor);
  int64_t rise = std::llabs(dMinor);
  int64_t clipLow = steep ? clip.top : clip.left;
  int64_t clipHigh = steep ? clip.bottom - 1 : clip.right - 1;
  // The steps whose major coordinate lies within the clip.
  int64_t tLow = majorStep > 0 ? clipLow - major0 : major0 - clipHigh;
  int64_t tHigh = majorStep > 0 ? clipHigh - major0 : major0 - clipLow;
  tLow = std::max<int64_t>(tLow, 0);
  tHigh = std::min(tHigh, length);
  if (tLow > tHigh) return {};
  // The minor offset at step t is floor((2 t rise + length) / (2 length)): worked out once for
  // the first visible step (in 128 bits, the coordinates may span the whole 32-bit range), then
  // carried from step to step, where it grows by one at most since rise <= length.
  const int64_t denominator = 2 * std::max<int64_t>(length, 1);
  const __int128 first = static_cast<__int128>(2) * tLow * rise + length;
  int64_t offset = length > 0 ? static_cast<int64_t>(first / denominator) : 0;
  int64_t remainder = length > 0 ? static_cast<int64_t>(first % denominator) : 0;
  int64_t left = INT64_MAX, top = INT64_MAX, right = INT64_MIN, bottom = INT64_MIN;
  for (int64_t t = tLow; t <= tHigh; ++t) {
    int64_t major = major0 + majorStep * t;
    int64_t minor = minor0 + minorStep * offset;
    int64_t x = steep ? minor : major;
    int64_t y = steep ? major : minor;
    remainder += 2 * rise;
    if (remainder >= denominator) {
      remainder -= denominator;
      ++offset;
    }
    // Both lie between the end points, so within the 32-bit range.
    if (!clip.Contains(static_cast<int32_t>(x), static_cast<int32_t>(y))) continue;
    SetPixel(canvas, static_cast<int32_t>(x), static_cast<int32_t>(y), pixel);
    left = std::min(left, x);
    top = std::min(top, y);
    right = std::max(right, x + 1);
    bottom = std::max(bottom, y + 1);
  }
  if (left > right) return {};
  return {static_cast<int32_t>(left), static_cast<int32_t>(top), static_cast<int32_t>(right),
          static_cast<int32_t>(bottom)};
}

namespace {

// One row of a ring: the pixels within `outer` of cx and not within `inner` (-1: none).
void RingRow(const Canvas& canvas, const Rect& clip, uint32_t pixel, int64_t y, int64_t cx,
             int64_t outer, int64_t inner) {
  if (outer < 0) return;
  if (inner < 0) {
    Span(canvas, clip, pixel, y, cx - outer, cx + outer);
  } else if (inner < outer) {
    Span(canvas, clip, pixel, y, cx - outer, cx - inner - 1);
    Span(canvas, clip, pixel, y, cx + inner + 1, cx + outer);
  }
}

// Radii up to this size take the exact integer walk; larger ones (seen only through the clip)
// take one square root a visible row.
constexpr int32_t kWalkedRadius = 4096;

// The ellipse with semi-axes (a/2, b/2), a and b odd. (dx, dy) lies inside it when, in integers,
// 4 dx² b² + 4 dy² a² <= a² b²; both sides never meet, the right one being odd.
struct HalfAxes {
  int64_t across;  // 4 b²
  int64_t down;    // 4 a²
  int64_t limit;   // a² b²

  HalfAxes(int64_t a, int64_t b) : across(4 * b * b), down(4 * a * a), limit(a * a * b * b) {}
  // The half-width of row dy, walked down from `from` (the half-width of an inner row, or more).
  int64_t HalfWidth(int64_t from, int64_t dy) const {
    const int64_t row = dy * dy * down;
    while (from >= 0 && from * from * across + row > limit)
      --from;
    return from;
  }
};

// The two rows of a ring dy above and below its centre (the same row for dy 0), lying wholly
// inside the clip; the runs are a pixel or a few long.
void RingRowsInside(uint32_t* above, uint32_t* below, uint32_t pixel, int64_t cx, int64_t outer,
                    int64_t inner) {
  if (outer < 0 || inner >= outer) return;
  const int64_t gapLeft = inner < 0 ? cx + outer + 1 : cx - inner;  // end of the left run
  for (int64_t x = cx - outer; x < gapLeft; ++x)
    above[x] = below[x] = pixel;
  if (inner < 0) return;
  for (int64_t x = cx + inner + 1; x <= cx + outer; ++x)
    above[x] = below[x] = pixel;
}

}  // namespace

Rect EllipseOutline(const Canvas& canvas, uint32_t pixel, int32_t cx, int32_t cy, int32_t rx,
                    int32_t ry) {
  Rect clip = ClipOf(canvas);
  if (clip.Empty() || rx < 0 || ry < 0) return {};
  const bool hasInner = rx > 0 && ry > 0;
  if (rx <= kWalkedRadius && ry <= kWalkedRadius) {
    // Row by row from the middle outwards, the half-widths only shrink: walk them down.
    const HalfAxes outerAxes(2 * int64_t{rx} + 1, 2 * int64_t{ry} + 1);
    const HalfAxes innerAxes(2 * int64_t{rx} - 1, 2 * int64_t{ry} - 1);
    // An ellipse wholly inside the clip, as strokes mostly are, needs no clipping row by row.
    const bool inside = int64_t{cx} - rx >= clip.left && int64_t{cx} + rx < clip.right &&
                        int64_t{cy} - ry >= clip.top && int64_t{cy} + ry < clip.bottom;
    int64_t outer = rx;
    int64_t inner = hasInner ? rx - 1 : -1;
    for (int64_t dy = 0; dy <= ry; ++dy) {
      outer = outerAxes.HalfWidth(outer, dy);
      if (inner >= 0) inner = innerAxes.HalfWidth(inner, dy);
      if (inside) {
        uint32_t* above = canvas.pixels + (int64_t{cy} - dy) * canvas.stride;
        RingRowsInside(above, above + 2 * dy * canvas.stride, pixel, cx, outer, inner);
      } else {
        RingRow(canvas, clip, pixel, int64_t{cy} - dy, cx, outer, inner);
        if (dy > 0) RingRow(canvas, clip, pixel, int64_t{cy} + dy, cx, outer, inner);
      }
    }
  } else {
    const double outerA = rx + 0.5, outerB = ry + 0.5;
    const double innerA = rx - 0.5, innerB = ry - 0.5;
    const int64_t dyLow = std::max<int64_t>(-int64_t{ry}, clip.top - int64_t{cy});
    const int64_t dyHigh = std::min<int64_t>(ry, int64_t{clip.bottom} - 1 - cy);
    for (int64_t dy = dyLow; dy <= dyHigh; ++dy) {
      RingRow(canvas, clip, pixel, cy + dy, cx, HalfWidth(outerA, outerB, dy),
              hasInner ? HalfWidth(innerA, innerB, dy) : -1);
    }
  }
  // The ellipse's bounding box within the clip holds every pixel set.
  const int64_t left = std::max<int64_t>(int64_t{cx} - rx, clip.left);
  const int64_t top = std::max<int64_t>(int64_t{cy} - ry, clip.top);
  const int64_t right = std::min<int64_t>(int64_t{cx} + rx + 1, clip.right);
  const int64_t bottom = std::min<int64_t>(int64_t{cy} + ry + 1, clip.bottom);
  if (left >= right || top >= bottom) return {};
  return {static_cast<int32_t>(left), static_cast<int32_t>(top), static_cast<int32_t>(right),
          static_cast<int32_t>(bottom)};
}

Rect BlendMask(const Canvas& canvas, uint32_t pixel, int32_t x, int32_t y, int32_t maskWidth,
               int32_t maskHeight, const uint8_t* coverage) {
  if (coverage == nullptr || maskWidth <= 0 || maskHeight <= 0) return {};
  Rect clip = ClipOf(canvas);
  int64_t right = static_cast<int64_t>(x) + maskWidth;
  int64_t bottom = static_cast<int64_t>(y) + maskHeight;
  Rect wanted{x, y, static_cast<int32_t>(std::min<int64_t>(right, clip.right)),
              static_cast<int32_t>(std::min<int64_t>(bottom, clip.bottom))};
  Rect r = Intersect(wanted, clip);
  Rect dirty;
  for (int32_t row = r.top; row < r.bottom; ++row) {
    const uint8_t* source = coverage + static_cast<int64_t>(row - y) * maskWidth;
    uint32_t* target = canvas.pixels + static_cast<int64_t>(row) * canvas.stride;
    for (int32_t column = r.left; column < r.right; ++column) {
      uint32_t c = source[column - x];
      if (c == 0) continue;
      uint32_t under = target[column];
      target[column] = 0xFF000000u | (uint32_t{Mix(pixel, under, 16, c)} << 16) |
                       (uint32_t{Mix(pixel, under, 8, c)} << 8) | Mix(pixel, under, 0, c);
    }
    dirty = Union(dirty, Rect{r.left, row, r.right, row + 1});
  }
  return dirty;
}

Rect Copy(const Canvas& canvas, int32_t x, int32_t y, const uint32_t* source, int32_t sourceWidth,
          int32_t sourceHeight, int32_t sourceStride) {
  if (source == nullptr || sourceWidth <= 0 || sourceHeight <= 0 || sourceStride < sourceWidth)
    return {};
  Rect clip = ClipOf(canvas);
  int64_t right = static_cast<int64_t>(x) + sourceWidth;
  int64_t bottom = static_cast<int64_t>(y) + sourceHeight;
  Rect wanted{x, y, static_cast<int32_t>(std::min<int64_t>(right, clip.right)),
              static_cast<int32_t>(std::min<int64_t>(bottom, clip.bottom))};
  Rect r = Intersect(wanted, clip);
  for (int32_t row = r.top; row < r.bottom; ++row) {
    const uint32_t* from = source + static_cast<int64_t>(row - y) * sourceStride + (r.left - x);
    std::copy(from, from + (r.right - r.left),
              canvas.pixels + static_cast<int64_t>(row) * canvas.stride + r.left);
  }
  return r;
}

std::vector<uint32_t> Resized(const std::vector<uint32_t>& pixels, int32_t width, int32_t height,
                              int32_t newWidth, int32_t newHeight, uint32_t fill) {
  const size_t count = static_cast<size_t>(newWidth) * static_cast<size_t>(newHeight);
  if (!RtRoomFor(count * sizeof(uint32_t))) throw std::bad_alloc();
  std::vector<uint32_t> resized(count, fill);
  const int32_t keepWidth = std::min(newWidth, width);
  const int32_t keepHeight = std::min(newHeight, height);
  for (int32_t y = 0; y < keepHeight; ++y) {
    auto from = pixels.begin() + static_cast<ptrdiff_t>(y) * width;
    std::copy(from, from + keepWidth, resized.begin() + static_cast<ptrdiff_t>(y) * newWidth);
  }
  return resized;
}

}  // namespace raster
