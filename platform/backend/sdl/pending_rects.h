// The dirty rectangles of one window waiting to be shown. Overlapping or touching rectangles
// merge into their bounding box, so the many small strokes of one shape become one update.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/backend/backend.h"

namespace backend::sdl {

class PendingRects {
 public:
  // More separate rectangles than this collapse into one bounding box.
  static constexpr size_t kMaxRects = 16;

  void Add(const Rect& rect);
  bool Empty() const { return rects_.empty(); }
  const std::vector<Rect>& Rects() const { return rects_; }
  // Hands the rectangles over and leaves the list empty.
  std::vector<Rect> Take();

 private:
  std::vector<Rect> rects_;
};

// The part of `rect` inside 0..width-1 by 0..height-1 (possibly empty).
Rect ClipRect(const Rect& rect, int32_t width, int32_t height);

}  // namespace backend::sdl
