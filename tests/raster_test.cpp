// The software raster on plain buffers: no window, no grid.
#include "platform/gfx/raster.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace {

// Both colours are opaque and far apart, and Inked matches kInk exactly, so a partly blended pixel
// does not count as ink.
constexpr uint32_t kPaper = 0xFF000000u;
constexpr uint32_t kInk = 0xFFFFFFFFu;

// A buffer with a margin of untouchable pixels around the clip rectangle.
struct Buffer {
  int32_t width;
  int32_t height;
  std::vector<uint32_t> pixels;

  Buffer(int32_t w, int32_t h) : width(w), height(h), pixels(static_cast<size_t>(w) * h, kPaper) {}

  // The canvas is given the vector's own storage, so what a routine draws can be read back through
  // At and Inked. The Buffer has to outlive the canvas.
  raster::Canvas Canvas(raster::Rect clip) { return {pixels.data(), width, height, width, clip}; }
  raster::Canvas Whole() { return Canvas({0, 0, width, height}); }
  // Pixels lie row by row with no padding. There is no bounds check, so callers keep x and y
  // inside the buffer.
  uint32_t At(int32_t x, int32_t y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  std::set<std::pair<int32_t, int32_t>> Inked() const {
    std::set<std::pair<int32_t, int32_t>> set;
    for (int32_t y = 0; y < height; ++y)
      for (int32_t x = 0; x < width; ++x)
        if (At(x, y) == kInk) set.insert({x, y});
    return set;
  }
};

// The set the ellipse rule names, tested pixel by pixel (what the row-wise code must equal).
bool InsideEllipse(int32_t dx, int32_t dy, double a, double b) {
  // Both half axes must be non-zero; callers pass at least 0.5. With a = 3.5, dx = 3 on the centre
  // row gives 9 / 12.25, inside, and dx = 4 gives 16 / 12.25, outside.
  return (dx * dx) / (a * a) + (dy * dy) / (b * b) <= 1.0;
}

TEST(RasterEllipse, OutlineIsTheRingBetweenTheHalfPixelEllipses) {
  for (int32_t rx = 0; rx <= 30; rx += 3) {
    for (int32_t ry = 0; ry <= 30; ry += 4) {
      Buffer buffer(70, 70);
      raster::EllipseOutline(buffer.Whole(), kInk, 35, 35, rx, ry);
      // Offsets from -35 to 34 around the centre 35 visit all 70 columns and rows, so stray ink
      // far from the ring is caught too.
      for (int32_t dy = -35; dy < 35; ++dy) {
        for (int32_t dx = -35; dx < 35; ++dx) {
          bool outer = InsideEllipse(dx, dy, rx + 0.5, ry + 0.5);
          // A zero radius has no inner ellipse. Without the checks, -0.5 would be squared to 0.25
          // and act as a real half axis, taking the centre pixel out of the expected set.
          bool inner = rx > 0 && ry > 0 && InsideEllipse(dx, dy, rx - 0.5, ry - 0.5);
          ASSERT_EQ(buffer.At(35 + dx, 35 + dy) == kInk, outer && !inner)
              << "rx " << rx << " ry " << ry << " at " << dx << "," << dy;
        }
      }
    }
  }
}

// An outline cut by the clip on any side, one pixel in, at its very edge or one pixel out, or
// cut on all sides at once, is exactly the part of the uncut outline that lies inside the clip.
TEST(RasterEllipse, ClippedOutlineIsTheUncutOutlineInsideTheClip) {
  constexpr int32_t kCentre = 30;
  for (auto [rx, ry] : {std::pair{19, 18}, {20, 19}, {24, 20}, {7, 3}, {0, 5}, {5, 0}}) {
    Buffer uncut(60, 60);
    raster::EllipseOutline(uncut.Whole(), kInk, kCentre, kCentre, rx, ry);
    std::vector<raster::Rect> clips = {{kCentre - 4, kCentre - 3, kCentre + 4, kCentre + 3},
                                       {kCentre, kCentre, 60, 60}};
    for (int32_t by = -1; by <= 1; ++by) {
      clips.push_back({kCentre - rx + by, 0, 60, 60});
      clips.push_back({0, kCentre - ry + by, 60, 60});
      clips.push_back({0, 0, kCentre + rx + 1 + by, 60});
      clips.push_back({0, 0, 60, kCentre + ry + 1 + by});
    }
    for (const raster::Rect& clip : clips) {
      Buffer cut(60, 60);
      raster::EllipseOutline(cut.Canvas(clip), kInk, kCentre, kCentre, rx, ry);
      for (int32_t y = 0; y < 60; ++y) {
        for (int32_t x = 0; x < 60; ++x) {
          const uint32_t expected = clip.Contains(x, y) ? uncut.At(x, y) : kPaper;
          ASSERT_EQ(cut.At(x, y), expected)
              << "rx " << rx << " ry " << ry << " clip " << clip.left << "," << clip.top << "-"
              << clip.right << "," << clip.bottom << " at " << x << "," << y;
        }
      }
    }
  }
}

TEST(RasterEllipse, RadiusZeroIsTheCentreAndFlatEllipsesAreLines) {
  Buffer dot(9, 9);
  raster::EllipseOutline(dot.Whole(), kInk, 4, 4, 0, 0);
  EXPECT_EQ(dot.Inked(), (std::set<std::pair<int32_t, int32_t>>{{4, 4}}));

  Buffer flat(9, 9);
  raster::EllipseOutline(flat.Whole(), kInk, 4, 4, 3, 0);
  // Three pixels on each side of the centre make 7. Together with the loop over x = 1 to 7 this
  // shows that nothing else was inked.
  EXPECT_EQ(flat.Inked().size(), 7u);
  for (int32_t x = 1; x <= 7; ++x)
    EXPECT_EQ(flat.At(x, 4), kInk);
}

// Radii that grow by at most one pixel a step, in either axis, as a stone's outlines do.
TEST(RasterEllipse, GrowingOutlinesLeaveNoHoles) {
  const std::vector<std::vector<std::pair<int32_t, int32_t>>> sequences = {
      {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 3}, {5, 3}, {6, 4}, {7, 5}, {8, 5}, {9, 6}},
      {{0, 0}, {0, 1}, {1, 1}, {1, 2}, {2, 2}, {3, 3}, {3, 4}, {4, 4}, {5, 5}, {5, 6}},
      {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {6, 4}, {7, 4}, {8, 5}, {9, 6}},
  };
  for (const auto& radii : sequences) {
    // One buffer collects the outlines of the whole sequence, so a pixel missed between two
    // neighbouring rings stays paper and shows up against the filled disc.
    Buffer buffer(30, 30);
    for (auto [rx, ry] : radii)
      raster::EllipseOutline(buffer.Whole(), kInk, 15, 15, rx, ry);
    auto [rx, ry] = radii.back();
    Buffer disc(30, 30);
    // The bounding box of the last radii is enough: a pixel at rx + 1 is already outside a half
    // axis of rx + 0.5.
    for (int32_t dy = -ry; dy <= ry; ++dy)
      for (int32_t dx = -rx; dx <= rx; ++dx)
        if (InsideEllipse(dx, dy, rx + 0.5, ry + 0.5)) disc.pixels[(15 + dy) * 30 + 15 + dx] = kInk;
    EXPECT_EQ(buffer.Inked(), disc.Inked()) << "up to " << rx << "," << ry;
  }
}

TEST(RasterFill, CornersInAnyOrderIncludeTheEdges) {
  // The same two opposite corners and the other diagonal pair, each given in both orders.
  const int32_t corners[4][4] = {{2, 3, 6, 8}, {6, 8, 2, 3}, {6, 3, 2, 8}, {2, 8, 6, 3}};
  for (const auto& c : corners) {
    Buffer buffer(10, 10);
    raster::Rect dirty = raster::FillRect(buffer.Whole(), kInk, c[0], c[1], c[2], c[3]);
    // Columns 2 to 6 and rows 3 to 8, both ends included.
    EXPECT_EQ(buffer.Inked().size(), 5u * 6u);
    EXPECT_EQ(buffer.At(2, 3), kInk);
    EXPECT_EQ(buffer.At(6, 8), kInk);
    EXPECT_EQ(buffer.At(7, 8), kPaper);
    EXPECT_EQ(dirty.left, 2);
    EXPECT_EQ(dirty.top, 3);
    // The returned rectangle's right and bottom are one past the last pixel: 6 + 1 and 8 + 1.
    EXPECT_EQ(dirty.right, 7);
    EXPECT_EQ(dirty.bottom, 9);
  }
}

TEST(RasterLine, EndPointsIncludedAndOnePixelPerMajorStep) {
  struct Case {
    int32_t x1, y1, x2, y2;
    // The longer of the two distances plus one: from (2, 3) to (17, 9) it is 15 + 1 = 16, from (4,
    // 18) to (9, 1) it is 17 + 1 = 18.
    size_t pixels;
  };
  const Case cases[] = {
      {1, 1, 1, 1, 1},    {0, 5, 19, 5, 20}, {3, 0, 3, 19, 20}, {0, 0, 19, 19, 20},
      {19, 0, 0, 19, 20}, {2, 3, 17, 9, 16}, {17, 9, 2, 3, 16}, {4, 18, 9, 1, 18},
  };
  for (const Case& c : cases) {
    Buffer buffer(20, 20);
    raster::Line(buffer.Whole(), kInk, c.x1, c.y1, c.x2, c.y2);
    auto inked = buffer.Inked();
    EXPECT_EQ(inked.size(), c.pixels) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    EXPECT_TRUE(inked.count({c.x1, c.y1}));
    EXPECT_TRUE(inked.count({c.x2, c.y2}));
    // Every pixel lies within half a pixel of the ideal line along the minor axis.
    double dx = c.x2 - c.x1, dy = c.y2 - c.y1;
    for (auto [x, y] : inked) {
      // The axis with the larger distance is the major one, and an exact diagonal counts as
      // x-major. The single-point case enters neither branch, which avoids dividing by zero.
      if (std::abs(dx) >= std::abs(dy) && dx != 0) {
        double ideal = c.y1 + dy * (x - c.x1) / dx;
        EXPECT_LE(std::abs(y - ideal), 0.5);
      } else if (dy != 0) {
        double ideal = c.x1 + dx * (y - c.y1) / dy;
        EXPECT_LE(std::abs(x - ideal), 0.5);
      }
    }
  }
}

// On every step along the major axis the line takes the pixel nearest to the ideal line, halves
// going away from the start: for every slope and length up to the ends of the 32-bit range, cut
// by any clip, and with the rectangle handed back holding exactly what was set.
TEST(RasterLine, EveryStepTakesTheNearestPixelHalvesAwayFromTheStart) {
  std::mt19937 random(7);
  auto any = [&](int64_t low, int64_t high) {
    return std::uniform_int_distribution<int64_t>(low, high)(random);
  };
  for (int32_t i = 0; i < 4000; ++i) {
    // Through a point in or near the buffer, from one far end to its mirror image.
    const int64_t spread = i % 3 == 0 ? 30 : (i % 3 == 1 ? 100000 : INT32_MAX / 2);
    const int64_t px = any(-5, 45), py = any(-5, 45);
    const int64_t ax = px + any(-spread, spread), ay = py + any(-spread, spread);
    const int32_t x1 = static_cast<int32_t>(ax), y1 = static_cast<int32_t>(ay);
    const int32_t x2 = static_cast<int32_t>(2 * px - ax), y2 = static_cast<int32_t>(2 * py - ay);
    const int32_t left = static_cast<int32_t>(any(0, 20)), top = static_cast<int32_t>(any(0, 20));
    const raster::Rect clip{left, top, left + static_cast<int32_t>(any(1, 25)),
                            top + static_cast<int32_t>(any(1, 25))};
    Buffer buffer(40, 40);
    const raster::Rect dirty = raster::Line(buffer.Canvas(clip), kInk, x1, y1, x2, y2);

    const int64_t dx = int64_t{x2} - x1, dy = int64_t{y2} - y1;
    const bool steep = std::llabs(dy) > std::llabs(dx);
    const int64_t length = std::llabs(steep ? dy : dx), rise = std::llabs(steep ? dx : dy);
    raster::Rect expectedDirty;
    for (int32_t y = 0; y < 40; ++y) {
      for (int32_t x = 0; x < 40; ++x) {
        const int64_t major = steep ? y : x, minor = steep ? x : y;
        const int64_t t = ((steep ? dy : dx) < 0 ? -1 : 1) * (major - (steep ? y1 : x1));
        bool on = false;
        if (clip.Contains(x, y) && t >= 0 && t <= length) {
          const __int128 twice = static_cast<__int128>(2) * t * rise + length;
          const int64_t offset =
              length > 0 ? static_cast<int64_t>(twice / (2 * static_cast<__int128>(length))) : 0;
          on = minor == (steep ? x1 : y1) + ((steep ? dx : dy) < 0 ? -1 : 1) * offset;
        }
        ASSERT_EQ(buffer.At(x, y) == kInk, on)
            << "line " << x1 << "," << y1 << " " << x2 << "," << y2 << " at " << x << "," << y;
        if (on) expectedDirty = raster::Union(expectedDirty, {x, y, x + 1, y + 1});
      }
    }
    EXPECT_EQ(dirty.left, expectedDirty.left);
    EXPECT_EQ(dirty.top, expectedDirty.top);
    EXPECT_EQ(dirty.right, expectedDirty.right);
    EXPECT_EQ(dirty.bottom, expectedDirty.bottom);
  }
}

// Shapes far larger than the buffer, at the ends of the 32-bit range: only the clip
// rectangle changes, and the work stays bounded by it.
TEST(RasterClip, NothingOutsideTheClipIsWritten) {
  const raster::Rect clip{5, 4, 15, 12};
  auto drawings = std::vector<std::function<void(const raster::Canvas&)>>{
      [](const raster::Canvas& c) {
        // The distance between these corners does not fit in 32 signed bits, so a width or height
        // computed in int32_t would overflow.
        raster::FillRect(c, kInk, INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX);
      },
      [](const raster::Canvas& c) {
        raster::Line(c, kInk, INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX);
      },
      [](const raster::Canvas& c) { raster::Line(c, kInk, -1000, 8, 1000, 8); },
      [](const raster::Canvas& c) { raster::Line(c, kInk, 10, INT32_MAX, 10, INT32_MIN); },
      [](const raster::Canvas& c) { raster::EllipseOutline(c, kInk, 10, 8, 6, 5); },
      [](const raster::Canvas& c) { raster::EllipseOutline(c, kInk, 10, 8, INT32_MAX, INT32_MAX); },
      [](const raster::Canvas& c) { raster::EllipseOutline(c, kInk, INT32_MIN, INT32_MAX, 3, 3); },
      [](const raster::Canvas& c) {
        // At -10 with size 40 the mask covers -10 to 29 both ways, overlapping the 20 x 16 buffer
        // on every side.
        std::vector<uint8_t> mask(40 * 40, 255);
        raster::BlendMask(c, kInk, -10, -10, 40, 40, mask.data());
      },
      [](const raster::Canvas& c) {
        std::vector<uint32_t> source(40 * 40, kInk);
        raster::Copy(c, -10, -10, source.data(), 40, 40, 40);
      },
  };
  for (size_t i = 0; i < drawings.size(); ++i) {
    // A fresh buffer for each drawing ties a stray pixel to the index printed in the message.
    Buffer buffer(20, 16);
    drawings[i](buffer.Canvas(clip));
    for (auto [x, y] : buffer.Inked())
      EXPECT_TRUE(clip.Contains(x, y)) << "drawing " << i << " wrote " << x << "," << y;
  }
  // A clip reaching past the buffer is cut to the buffer.
  Buffer small(6, 6);
  // The fill reaches 99 and the clip 50, yet all 6 x 6 pixels are inked and the returned rectangle
  // ends at 6.
  raster::Rect dirty = raster::FillRect(small.Canvas({-5, -5, 50, 50}), kInk, 0, 0, 99, 99);
  EXPECT_EQ(small.Inked().size(), 36u);
  EXPECT_EQ(dirty.right, 6);
  EXPECT_EQ(dirty.bottom, 6);
}

TEST(RasterDirty, TheRectangleHandedBackHoldsEveryChangedPixel) {
  Buffer buffer(40, 40);
  raster::Rect dirty = raster::EllipseOutline(buffer.Whole(), kInk, 20, 20, 9, 6);
  auto inked = buffer.Inked();
  // An empty set would let the loop below pass without checking anything.
  ASSERT_FALSE(inked.empty());
  for (auto [x, y] : inked)
    EXPECT_TRUE(dirty.Contains(x, y));
  // The bounds are tight as well: 20 - 9 = 11 and 20 + 9 + 1 = 30 across, 20 - 6 = 14 and 20 + 6 +
  // 1 = 27 down.
  EXPECT_EQ(dirty.left, 11);
  EXPECT_EQ(dirty.right, 30);
  EXPECT_EQ(dirty.top, 14);
  EXPECT_EQ(dirty.bottom, 27);
}

TEST(RasterBlend, CoverageMixesTheColours) {
  Buffer buffer(3, 1);
  const uint8_t mask[3] = {0, 128, 255};
  raster::BlendMask(buffer.Whole(), 0xFFFF0000u, 0, 0, 3, 1, mask);
  EXPECT_EQ(buffer.At(0, 0), kPaper);
  // Coverage 128 of 255 over black leaves red at 128, which is 0x80; alpha stays 0xFF because both
  // colours are opaque.
  EXPECT_EQ(buffer.At(1, 0), 0xFF800000u);
  EXPECT_EQ(buffer.At(2, 0), 0xFFFF0000u);
}

// A picture made another size keeps what fits at its top left and fills the rest.
TEST(RasterResized, KeepsTheTopLeftAndFillsTheRest) {
  struct Case {
    int32_t width, height, newWidth, newHeight;
  };
  const Case cases[] = {
      {3, 2, 5, 4},  // grow
      {5, 4, 3, 2},  // shrink
      {4, 3, 4, 3},  // same size
      {3, 2, 5, 2},  // wider only
      {3, 2, 3, 4},  // taller only
      {4, 3, 6, 2},  // wider, lower
      {4, 3, 2, 5},  // narrower, taller
      {4, 3, 1, 1}, {1, 1, 3, 2},
  };
  constexpr uint32_t kFill = 0xFFC0C0C0u;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.width << "x" << c.height << " to " << c.newWidth << "x" << c.newHeight);
    // Every pixel its own value, which names its place.
    std::vector<uint32_t> picture;
    for (int32_t y = 0; y < c.height; ++y)
      for (int32_t x = 0; x < c.width; ++x)
        picture.push_back(0xFF000000u | static_cast<uint32_t>(y << 8 | x));
    const std::vector<uint32_t> resized =
        raster::Resized(picture, c.width, c.height, c.newWidth, c.newHeight, kFill);
    ASSERT_EQ(resized.size(), static_cast<size_t>(c.newWidth) * c.newHeight);
    for (int32_t y = 0; y < c.newHeight; ++y) {
      for (int32_t x = 0; x < c.newWidth; ++x) {
        const bool kept = x < c.width && y < c.height;
        EXPECT_EQ(resized[static_cast<size_t>(y) * c.newWidth + x],
                  kept ? 0xFF000000u | static_cast<uint32_t>(y << 8 | x) : kFill)
            << "at " << x << "," << y;
      }
    }
  }
}

}  // namespace
