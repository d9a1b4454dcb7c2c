// Drawing in scaled coordinates and in grid pixels. Every operation clips to the grid, draws
// on the window and into the grid's image buffer, and presents what changed.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

#include "platform/backend/backend.h"
#include "platform/gfx/gfx.h"
#include "platform/gfx/gfx_tables.h"
#include "platform/gfx/gfx_toolkit.h"
#include "platform/gfx/grid_canvas.h"
#include "platform/gfx/image_mirror.h"
#include "platform/gfx/scaled.h"

namespace gfx {

namespace {

// A pixel relative to the grid's top left, before the grid's origin is added.
struct PixelPoint {
  int32_t x = 0;
  int32_t y = 0;
};

// Converts scaled points of a grid to pixels; false (error number set) when the grid is bad
// or a coordinate is not a finite number.
bool ToPixels(int32_t grid, std::initializer_list<double> coordinates, PixelPoint* points) {
  const Grid* found = FindGrid(grid);
  if (found == nullptr) return false;
  const double* c = coordinates.begin();
  for (size_t i = 0; i + 1 < coordinates.size(); i += 2) {
    if (!ScaledToPixel(*found, c[i], c[i + 1], points[i / 2].x, points[i / 2].y)) {
      Fail(kGfxErrorBadArgument);
      return false;
    }
  }
  return true;
}

// The origin is added only here, because one drawing can run twice: with the grid's position on
// the window canvas, and with 0, 0 on the image bitmap.
raster::Rect DrawLine(const raster::Canvas& canvas, uint32_t pixel, int32_t ox, int32_t oy,
                      PixelPoint a, PixelPoint b) {
  return raster::Line(canvas, pixel, a.x + ox, a.y + oy, b.x + ox, b.y + oy);
}

}  // namespace

}  // namespace gfx

using gfx::PixelPoint;

int32_t PaintGridBackground(int32_t grid, int32_t colour) {
  uint32_t pixel = GfxColourToPixel(colour);
  // Filling the clip paints the grid without converting any coordinates. The clip's right and
  // bottom are exclusive while FillRect takes inclusive corners, hence the - 1.
  return gfx::DrawSolidOnGrid(grid, [&](const raster::Canvas& canvas, int32_t, int32_t) {
    raster::Rect clip = raster::ClipOf(canvas);
    return raster::FillRect(canvas, pixel, clip.left, clip.top, clip.right - 1, clip.bottom - 1);
  });
}

int32_t OutlineBoxScaled(int32_t grid, int32_t colour, double x1, double y1, double x2, double y2) {
  PixelPoint p[2];
  if (!gfx::ToPixels(grid, {x1, y1, x2, y2}, p)) return -1;
  uint32_t pixel = GfxColourToPixel(colour);
  // Corners in order around the box: (2, 3) and (10, 8) give b = (10, 3) and d = (2, 8).
  PixelPoint a = p[0], b{p[1].x, p[0].y}, c = p[1], d{p[0].x, p[1].y};
  // Not a solid drawing: the union of the four sides can equal the whole grid although the inside
  // was left untouched, and the image buffer would then wrongly be taken to match the window.
  return gfx::DrawOnGrid(grid, [&](const raster::Canvas& canvas, int32_t ox, int32_t oy) {
    raster::Rect dirty = gfx::DrawLine(canvas, pixel, ox, oy, a, b);
    dirty = raster::Union(dirty, gfx::DrawLine(canvas, pixel, ox, oy, b, c));
    dirty = raster::Union(dirty, gfx::DrawLine(canvas, pixel, ox, oy, c, d));
    return raster::Union(dirty, gfx::DrawLine(canvas, pixel, ox, oy, d, a));
  });
}

int32_t LineScaled(int32_t grid, int32_t colour, double x1, double y1, double x2, double y2) {
  PixelPoint p[2];
  if (!gfx::ToPixels(grid, {x1, y1, x2, y2}, p)) return -1;
  uint32_t pixel = GfxColourToPixel(colour);
  return gfx::DrawOnGrid(grid, [&](const raster::Canvas& canvas, int32_t ox, int32_t oy) {
    return gfx::DrawLine(canvas, pixel, ox, oy, p[0], p[1]);
  });
}

// Only stores the point, in scaled coordinates. It becomes a pixel when a circle is drawn, so
// mapping the grid to another box in between moves the circle's centre.
int32_t PlaceDrawpointScaled(int32_t grid, double x, double y) {
  gfx::Grid* found = gfx::FindGrid(grid);
  if (found == nullptr) return -1;
  if (!std::isfinite(x) || !std::isfinite(y)) return gfx::Fail(kGfxErrorBadArgument);
  found->drawX = x;
  found->drawY = y;
  return 0;
}

int32_t OutlineCircleScaled(int32_t grid, int32_t colour, double radius) {
  const gfx::Grid* found = gfx::FindGrid(grid);
  if (found == nullptr) return -1;
  double x = found->drawX;
  double y = found->drawY;
  // Measured towards +|r|: rounding to pixels is not symmetric about the drawpoint, and a
  // negative radius must draw the very outline of its absolute value.
  double reach = std::fabs(radius);
  PixelPoint p[2];
  if (!gfx::ToPixels(grid, {x, y, x + reach, y + reach}, p)) return -1;
  // Both pixel coordinates lie within kPixelLimit, so the distances fit in 32 bits.
  int32_t rx = std::abs(p[1].x - p[0].x);
  // The radii are taken per axis because the box may scale them differently: with 0 to 100 mapped
  // both ways onto 201 by 101 pixels, radius 10 gives about 20 across and 10 down. A box whose
  // bottom is less than its top makes pixel y fall as scaled y grows, hence abs.
  int32_t ry = std::abs(p[1].y - p[0].y);
  uint32_t pixel = GfxColourToPixel(colour);
  return gfx::DrawOnGrid(grid, [&](const raster::Canvas& canvas, int32_t ox, int32_t oy) {
    return raster::EllipseOutline(canvas, pixel, p[0].x + ox, p[0].y + oy, rx, ry);
  });
}

int32_t FillRectScaled(int32_t grid, int32_t colour, double x1, double y1, double x2, double y2) {
  PixelPoint p[2];
  if (!gfx::ToPixels(grid, {x1, y1, x2, y2}, p)) return -1;
  uint32_t pixel = GfxColourToPixel(colour);
  return gfx::DrawSolidOnGrid(grid, [&](const raster::Canvas& canvas, int32_t ox, int32_t oy) {
    return raster::FillRect(canvas, pixel, p[0].x + ox, p[0].y + oy, p[1].x + ox, p[1].y + oy);
  });
}

int32_t RepaintFromImageBuffer(int32_t grid) {
  const gfx::Grid* found = gfx::FindGrid(grid);
  if (found == nullptr) return -1;
  if (found->imageBuffer == 0) return gfx::Fail(kGfxErrorBadGrid);
  const raster::Rect area{found->x, found->y, found->x + found->width, found->y + found->height};
  raster::Rect dirty = area;  // a kept image lies in its window and is exactly the grid
  // A mirrored image already is these window pixels, so only presenting remains.
  if (!gfx::ImageMirrored(*found)) {
    // Other images kept as pixels in this area must take their own copies before the pixels are
    // overwritten.
    gfx::SeparateImagesUnder(found->window, area, 0);
    gfx::Grid& image = gfx::State().grids[found->imageBuffer];
    // The image may still have no bitmap, or be kept under another grid; Copy needs real pixels to
    // read.
    gfx::OwnBitmap(image);
    raster::Canvas canvas = gfx::WindowCanvas(gfx::State().windows[found->window], area);
    {
      backend::PixelLock lock;  // the desktop may be reading these pixels
      dirty = raster::Copy(canvas, found->x, found->y, image.bitmap.data(), image.width,
                           image.height, image.width);
    }
    // Comes after the copy because it frees the bitmap. If the sizes differ or the grid leaves the
    // kept pixels it declines, and the image simply keeps its bitmap.
    gfx::MirrorImage(grid);
  }
  gfx::PresentWindow(found->window, dirty);
  return 0;
}

int32_t GfxFillPixels(int32_t grid, int32_t colour, int32_t x, int32_t y, int32_t width,
                      int32_t height) {
  if (width < 1 || height < 1) {
    // An empty fill succeeds, but a bad grid number still has to be reported.
    if (gfx::FindGrid(grid) == nullptr) return -1;
    return 0;  // nothing to fill
  }
  uint32_t pixel = GfxColourToPixel(colour);
  return gfx::DrawSolidOnGrid(grid, [&](const raster::Canvas& canvas, int32_t ox, int32_t oy) {
    // Added in 64 bits so that a large x or width cannot overflow. The far edges are inclusive: x
    // 5, width 10 and origin 100 cover 105 to 114.
    int64_t left = static_cast<int64_t>(x) + ox;
    int64_t top = static_cast<int64_t>(y) + oy;
    int64_t right = left + width - 1;
    int64_t bottom = top + height - 1;
    auto fit = [](int64_t v) {
      return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
    };
    return raster::FillRect(canvas, pixel, fit(left), fit(top), fit(right), fit(bottom));
  });
}

int32_t GfxBlendMask(int32_t grid, int32_t colour, int32_t x, int32_t y,
                     const backend::TextMask& mask) {
  // Negative sides are tested first, since the casts to size_t would turn them into huge values.
  if (mask.width < 0 || mask.height < 0 ||
      mask.coverage.size() < static_cast<size_t>(mask.width) * static_cast<size_t>(mask.height)) {
    if (gfx::FindGrid(grid) == nullptr) return -1;
    return gfx::Fail(kGfxErrorBadArgument);
  }
  uint32_t pixel = GfxColourToPixel(colour);
  return gfx::DrawOnGrid(grid, [&](const raster::Canvas& canvas, int32_t ox, int32_t oy) {
    int64_t left = static_cast<int64_t>(x) + ox;
    int64_t top = static_cast<int64_t>(y) + oy;
    // A mask placed this far out draws nothing, yet the call still returns 0.
    if (std::llabs(left) > INT32_MAX / 2 || std::llabs(top) > INT32_MAX / 2) return raster::Rect{};
    return raster::BlendMask(canvas, pixel, static_cast<int32_t>(left), static_cast<int32_t>(top),
                             mask.width, mask.height, mask.coverage.data());
  });
}
