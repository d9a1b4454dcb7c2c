#include "platform/backend/sdl/pending_rects.h"

#include <algorithm>
#include <cstdint>

namespace backend::sdl {

namespace {

bool IsEmpty(const Rect& r) {
  return r.width <= 0 || r.height <= 0;
}

// Overlapping or sharing an edge: their union covers no pixel that neither needs badly.
bool Touches(const Rect& a, const Rect& b) {
  return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height &&
         b.y <= a.y + a.height;
}

Rect Union(const Rect& a, const Rect& b) {
  const int32_t left = std::min(a.x, b.x);
  const int32_t top = std::min(a.y, b.y);
  const int32_t right = std::max(a.x + a.width, b.x + b.width);
  const int32_t bottom = std::max(a.y + a.height, b.y + b.height);
  return Rect{left, top, right - left, bottom - top};
}

}  // namespace

void PendingRects::Add(const Rect& rect) {
  if (IsEmpty(rect)) return;
  // The strokes of one shape mostly fall inside what is already pending.
  for (const Rect& r : rects_) {
    if (rect.x >= r.x && rect.y >= r.y && rect.x + rect.width <= r.x + r.width &&
        rect.y + rect.height <= r.y + r.height) {
      return;
    }
  }
  Rect merged = rect;
  // A merge can make the box reach others, so go round until nothing touches it.
  for (bool again = true; again;) {
    again = false;
    for (size_t i = 0; i < rects_.size(); ++i) {
      if (Touches(rects_[i], merged)) {
        merged = Union(rects_[i], merged);
        rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(i));
        again = true;
        break;
      }
    }
  }
  rects_.push_back(merged);
  if (rects_.size() > kMaxRects) {
    Rect all = rects_.front();
    for (const Rect& r : rects_)
      all = Union(all, r);
    rects_.assign(1, all);
  }
}

std::vector<Rect> PendingRects::Take() {
  std::vector<Rect> taken;
  taken.swap(rects_);
  return taken;
}

Rect ClipRect(const Rect& rect, int32_t width, int32_t height) {
  // 64-bit so that huge rectangles cannot overflow on the way.
  const int64_t left = std::max<int64_t>(rect.x, 0);
  const int64_t top = std::max<int64_t>(rect.y, 0);
  const int64_t right = std::min<int64_t>(int64_t{rect.x} + rect.width, width);
  const int64_t bottom = std::min<int64_t>(int64_t{rect.y} + rect.height, height);
  if (right <= left || bottom <= top) return Rect{0, 0, 0, 0};
  return Rect{static_cast<int32_t>(left), static_cast<int32_t>(top),
              static_cast<int32_t>(right - left), static_cast<int32_t>(bottom - top)};
}

}  // namespace backend::sdl
