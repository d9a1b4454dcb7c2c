// Image buffers against a plain statement of what they hold: every drawing on a grid goes to the
// window, clipped to the grid, and into the grid's image buffer at the same grid-relative place,
// clipped to the grid; a drawing on an Image grid goes to its own picture; a repaint copies the
// image onto the window; a resize keeps what fits. The library may keep an image as the window
// pixels it equals and draw once; whatever the order of drawings, repaints, resizes, moves and
// attachments, the window, the images and the screen must read exactly as the statement says.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/gfx/gfx.h"
#include "platform/gfx/gfx_toolkit.h"
#include "platform/gfx/raster.h"
#include "tests/support/desktop_input.h"
#include "tests/support/gfx_probe.h"
#include "tests/support/platform_fixture.h"

namespace {

constexpr uint32_t kGrey = 0xFFC0C0C0u;  // new client areas and new Image grids
// The client sizes asked for, ones that every desktop allows a framed window (a framed window
// has a least width of its own); the grids lie where these sizes cut through them.
constexpr int32_t kLeast = 160, kWidest = 240, kLowest = 40, kTallest = 90;
constexpr int32_t kLeft = 120;  // the grids' left edges lie from here

int32_t NoMessages(Slot&, Slot&, Slot&, Slot&, Slot&, Slot&, Slot&, Slot&) {
  return 0;
}

struct Picture {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint32_t> pixels;

  raster::Canvas Canvas(const raster::Rect& clip) {
    return {pixels.data(), width, height, width, clip};
  }
};

// The statement: one window and its grids, each with its place, size and image buffer.
struct Model {
  struct Grid {
    int32_t number = 0;
    bool image = false;
    int32_t x = 0, y = 0, width = 0, height = 0;
    int32_t buffer = -1;  // index of the image grid in `grids`
    Picture picture;      // an image grid's own picture
  };
  Picture window;
  std::vector<Grid> grids;

  raster::Rect Area(const Grid& g) const { return {g.x, g.y, g.x + g.width, g.y + g.height}; }

  // A drawing as the raster runs it, with grid-relative coordinates shifted by the origin.
  template <typename Drawing>
  void Draw(size_t index, const Drawing& drawing) {
    Grid& g = grids[index];
    if (g.image) {
      drawing(g.picture.Canvas({0, 0, g.width, g.height}), 0, 0);
      return;
    }
    drawing(window.Canvas(Area(g)), g.x, g.y);
    if (g.buffer >= 0) drawing(grids[g.buffer].picture.Canvas({0, 0, g.width, g.height}), 0, 0);
  }
  void Repaint(size_t index) {
    const Grid& g = grids[index];
    const Picture& image = grids[g.buffer].picture;
    raster::Copy(window.Canvas(Area(g)), g.x, g.y, image.pixels.data(), image.width, image.height,
                 image.width);
  }
  void Resize(int32_t width, int32_t height) {
    window.pixels =
        raster::Resized(window.pixels, window.width, window.height, width, height, kGrey);
    window.width = width;
    window.height = height;
  }
  void Move(size_t index, int32_t x, int32_t y, int32_t width, int32_t height) {
    Grid& g = grids[index];
    if (g.image) {
      g.picture.pixels = raster::Resized(g.picture.pixels, g.width, g.height, width, height, kGrey);
      g.picture.width = width;
      g.picture.height = height;
    }
    g.x = x;
    g.y = y;
    g.width = width;
    g.height = height;
  }
};

class ImageBuffers : public testing::TestWithParam<uint32_t> {
 protected:
  void SetUp() override {
    StartPlatformOnce();
    ASSERT_EQ(OpenWindow(window_, kWindowDefault, 20, 20, 200, 60, NoMessages, ""), 0);
    ASSERT_EQ(GfxDisplayWindow(window_), 0);
    model_.window = {200, 60, std::vector<uint32_t>(200 * 60, kGrey)};
    // Reads the window, whatever size the desktop gives it; never drawn on.
    ASSERT_EQ(
        MakeGrid(probe_, kGridTypeCoordinate, 0, 0, 4 * kWidest, 4 * kTallest, window_, 0, nullptr),
        0);
    // A board-like grid with an image of its very size, a grid over part of it without one, a
    // small grid sharing the board's image, and a grid whose image is of another size.
    Add(false, kLeft + 10, 8, 40, 30);   // 0
    Add(true, 0, 0, 40, 30);             // 1: the image of 0 and 3
    Add(false, kLeft + 30, 20, 30, 30);  // 2
    Add(false, kLeft, 0, 20, 15);        // 3
    Add(false, kLeft + 50, 5, 25, 20);   // 4
    Add(true, 0, 0, 30, 10);             // 5: the image of 4
    Attach(0, 1);
    Attach(3, 1);
    Attach(4, 5);
  }
  void TearDown() override { GfxHideWindow(window_); }

  void Add(bool image, int32_t x, int32_t y, int32_t width, int32_t height) {
    Model::Grid g;
    g.image = image;
    g.x = x;
    g.y = y;
    g.width = width;
    g.height = height;
    if (image) g.picture = {width, height, std::vector<uint32_t>(width * height, kGrey)};
    ASSERT_EQ(MakeGrid(g.number, image ? kGridTypeImage : kGridTypeCoordinate, x, y, width, height,
                       window_, 0, nullptr),
              0);
    model_.grids.push_back(g);
  }
  void SetClientSize(int32_t width, int32_t height) {
    ASSERT_EQ(GfxSetClientSize(window_, width, height), 0);
    model_.Resize(width, height);
    DispatchAll();  // the desktop reports the new size
    const test_desktop::WindowFacts facts = test_desktop::Facts(window_);
    ASSERT_TRUE(facts.width == width && facts.height == height)
        << "the desktop made the client area " << facts.width << " x " << facts.height
        << " when asked for " << width << " x " << height;
  }
  void Attach(size_t grid, size_t image) {
    ASSERT_EQ(AttachImageBuffer(model_.grids[grid].number, model_.grids[image].number, 0, 0), 0);
    model_.grids[grid].buffer = static_cast<int32_t>(image);
  }

  // One step chosen by the random engine; `what` says which, for the failure message. The
  // board-like grid gets most of the steps, so that its image is often kept as the window pixels
  // when something else happens.
  void Step(std::mt19937& random, std::string& what) {
    auto pick = [&](int32_t low, int32_t high) {
      return std::uniform_int_distribution<int32_t>(low, high)(random);
    };
    const int32_t last = static_cast<int32_t>(model_.grids.size()) - 1;
    const size_t index = static_cast<size_t>(pick(0, 1) == 0 ? 0 : pick(1, last));
    Model::Grid& g = model_.grids[index];
    const int32_t colour = pick(0, 20);
    const uint32_t ink = GfxColourToPixel(colour);
    static constexpr int32_t kKinds[] = {0, 0, 1, 1, 2, 2, 2, 3, 3, 4, 4,
                                         5, 5, 6, 6, 6, 7, 7, 8, 8, 9};
    switch (kKinds[pick(0, static_cast<int32_t>(std::size(kKinds)) - 1)]) {
      case 0: {
        what = "background of grid " + std::to_string(index);
        ASSERT_EQ(PaintGridBackground(g.number, colour), 0);
        model_.Draw(index, [&](const raster::Canvas& c, int32_t, int32_t) {
          const raster::Rect clip = raster::ClipOf(c);
          return raster::FillRect(c, ink, clip.left, clip.top, clip.right - 1, clip.bottom - 1);
        });
        return;
      }
      case 1: {
        const int32_t x = pick(-5, g.width), y = pick(-5, g.height), w = pick(1, 25),
                      h = pick(1, 25);
        what = "fill on grid " + std::to_string(index);
        ASSERT_EQ(GfxFillPixels(g.number, colour, x, y, w, h), 0);
        model_.Draw(index, [&](const raster::Canvas& c, int32_t ox, int32_t oy) {
          return raster::FillRect(c, ink, x + ox, y + oy, x + ox + w - 1, y + oy + h - 1);
        });
        return;
      }
      case 2:
      case 3: {
        const int32_t x = pick(0, g.width - 1), y = pick(0, g.height - 1), r = pick(0, 12);
        what = "circle on grid " + std::to_string(index);
        ASSERT_EQ(PlaceDrawpointScaled(g.number, x, y), 0);
        ASSERT_EQ(OutlineCircleScaled(g.number, colour, r), 0);
        model_.Draw(index, [&](const raster::Canvas& c, int32_t ox, int32_t oy) {
          return raster::EllipseOutline(c, ink, x + ox, y + oy, r, r);
        });
        return;
      }
      case 4: {
        const int32_t x1 = pick(-3, g.width + 3), y1 = pick(-3, g.height + 3),
                      x2 = pick(-3, g.width + 3), y2 = pick(-3, g.height + 3);
        what = "line on grid " + std::to_string(index);
        ASSERT_EQ(LineScaled(g.number, colour, x1, y1, x2, y2), 0);
        model_.Draw(index, [&](const raster::Canvas& c, int32_t ox, int32_t oy) {
          return raster::Line(c, ink, x1 + ox, y1 + oy, x2 + ox, y2 + oy);
        });
        return;
      }
      case 5: {
        // A blend depends on what lies underneath.
        backend::TextMask mask;
        mask.width = pick(1, 12);
        mask.height = pick(1, 12);
        for (int32_t i = 0; i < mask.width * mask.height; ++i)
          mask.coverage.push_back(static_cast<uint8_t>(pick(0, 255)));
        const int32_t x = pick(-4, g.width), y = pick(-4, g.height);
        what = "blend on grid " + std::to_string(index);
        ASSERT_EQ(GfxBlendMask(g.number, colour, x, y, mask), 0);
        model_.Draw(index, [&](const raster::Canvas& c, int32_t ox, int32_t oy) {
          return raster::BlendMask(c, ink, x + ox, y + oy, mask.width, mask.height,
                                   mask.coverage.data());
        });
        return;
      }
      case 6: {
        if (g.image || g.buffer < 0) return;
        what = "repaint of grid " + std::to_string(index);
        ASSERT_EQ(RepaintFromImageBuffer(g.number), 0);
        model_.Repaint(index);
        return;
      }
      case 7: {
        const int32_t w = pick(kLeast, kWidest), h = pick(kLowest, kTallest);
        what = "client size " + std::to_string(w) + " x " + std::to_string(h);
        SetClientSize(w, h);
        return;
      }
      case 8: {
        // Mostly to another place at the same size; images only now and then.
        if (g.image && pick(0, 3) != 0) return;
        const bool resize = g.image || pick(0, 2) == 0;
        const int32_t x = g.image ? 0 : pick(kLeft, kLeft + 30), y = g.image ? 0 : pick(0, 30);
        const int32_t w = resize ? pick(10, 45) : g.width, h = resize ? pick(10, 35) : g.height;
        what = "move of grid " + std::to_string(index);
        ASSERT_EQ(GfxMoveGrid(g.number, x, y, w, h), 0);
        model_.Move(index, x, y, w, h);
        return;
      }
      default: {
        if (g.image) return;
        const size_t image = pick(0, 1) == 0 ? 1 : 5;
        what = "image " + std::to_string(image) + " attached to grid " + std::to_string(index);
        Attach(index, image);
        return;
      }
    }
  }

  // Every pixel of the window, of every image and (when asked) of the screen, as stated.
  void ExpectAsStated(const std::string& after, bool screen) {
    const Picture& window = model_.window;
    uint32_t pixel = 0;
    if (screen) backend::Flush();
    for (int32_t y = 0; y < window.height; ++y) {
      for (int32_t x = 0; x < window.width; ++x) {
        const uint32_t stated = window.pixels[static_cast<size_t>(y * window.width + x)];
        ASSERT_EQ(GfxReadPixel(probe_, x, y, pixel), 0) << x << "," << y << " after " << after;
        ASSERT_EQ(pixel, stated) << "window pixel " << x << "," << y << " after " << after;
        // A screen pixel can be a round trip to the desktop: every third one each way.
        if (screen && x % 3 == 0 && y % 3 == 0) {
          ASSERT_TRUE(test_desktop::ShownPixel(window_, x, y, pixel));
          ASSERT_EQ(pixel, stated) << "screen pixel " << x << "," << y << " after " << after;
        }
      }
    }
    for (const Model::Grid& g : model_.grids) {
      if (!g.image) continue;
      for (int32_t y = 0; y < g.height; ++y) {
        for (int32_t x = 0; x < g.width; ++x) {
          ASSERT_EQ(GfxReadPixel(g.number, x, y, pixel), 0);
          ASSERT_EQ(pixel, g.picture.pixels[static_cast<size_t>(y * g.width + x)])
              << "image " << g.number << " pixel " << x << "," << y << " after " << after;
        }
      }
    }
  }

  int32_t window_ = 0;
  int32_t probe_ = 0;
  Model model_;
};

TEST_P(ImageBuffers, ReadAsStatedAfterEveryStep) {
  std::mt19937 random(GetParam());
  std::string what = "the start";
  ExpectAsStated(what, true);
  for (int32_t step = 1; step <= 400 && !HasFatalFailure(); ++step) {
    Step(random, what);
    ExpectAsStated(what + " (step " + std::to_string(step) + ")", step % 50 == 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ImageBuffers, testing::Values(1u, 2u, 3u, 4u, 5u, 6u));

// The cases the random runs reach only now and then: an image kept as the window pixels under its
// grid keeps its picture when the grid takes another image and then moves, when the window
// shrinks under the grid, and when the grid itself moves.
TEST_F(ImageBuffers, AKeptImageKeepsItsPictureWhenItsGridChanges) {
  ASSERT_EQ(PaintGridBackground(model_.grids[0].number, 4), 0);  // the image is now the window
  model_.Draw(0, [&](const raster::Canvas& c, int32_t, int32_t) {
    const raster::Rect clip = raster::ClipOf(c);
    return raster::FillRect(c, GfxColourToPixel(4), clip.left, clip.top, clip.right - 1,
                            clip.bottom - 1);
  });
  Attach(0, 5);
  ASSERT_EQ(GfxMoveGrid(model_.grids[0].number, kLeft + 30, 30, 40, 30), 0);
  model_.Move(0, kLeft + 30, 30, 40, 30);
  ASSERT_EQ(PaintGridBackground(model_.grids[0].number, 12), 0);
  model_.Draw(0, [&](const raster::Canvas& c, int32_t, int32_t) {
    const raster::Rect clip = raster::ClipOf(c);
    return raster::FillRect(c, GfxColourToPixel(12), clip.left, clip.top, clip.right - 1,
                            clip.bottom - 1);
  });
  ExpectAsStated("another image and a move", true);

  Attach(0, 1);
  ASSERT_EQ(RepaintFromImageBuffer(model_.grids[0].number), 0);  // kept as the window again
  model_.Repaint(0);
  SetClientSize(kLeast, kLowest);  // cuts through the board-like grid
  ExpectAsStated("a smaller window", true);
  SetClientSize(200, 60);
  ASSERT_EQ(RepaintFromImageBuffer(model_.grids[0].number), 0);
  model_.Repaint(0);
  ASSERT_EQ(GfxMoveGrid(model_.grids[0].number, kLeft, 0, 40, 30), 0);
  model_.Move(0, kLeft, 0, 40, 30);
  ExpectAsStated("a move of the grid", true);
}

}  // namespace
