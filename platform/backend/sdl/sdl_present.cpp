// Presenting: Present copies into a staging buffer and wakes the presenter thread, which shows
// the merged dirty rectangles; Flush shows what is left on the calling thread. Drawing code
// presents every stroke, and one window update is an X round trip, so this keeps the strokes
// cheap while the picture still reaches the screen as it is drawn.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include "platform/backend/backend.h"
#include "platform/backend/sdl/sdl_context.h"
#include "platform/rt/runtime.h"

namespace backend::sdl {

namespace {

// Keeps the staging buffer the size of the caller's pixels; what overlaps survives. Without
// the memory for a new size it stays as it was, and one console line says so; without the
// memory for its first pixels the window can never be shown, and std::bad_alloc goes on to
// the caller.
void FitStaging(Staging& staging, int32_t width, int32_t height) {
  if (staging.width == width && staging.height == height) return;
  std::vector<uint32_t> pixels;
  try {
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    if (!RtRoomFor(count * sizeof(uint32_t))) throw std::bad_alloc();
    pixels.assign(count, 0);
  } catch (const std::bad_alloc&) {
    if (staging.pixels.empty()) throw;
    char line[128];  // no allocation on the way, memory being short
    std::snprintf(line, sizeof line,
                  "Tavorin: not enough memory to show %d x %d pixels; the window shows %d x %d",
                  width, height, staging.width, staging.height);
    RtShortOfMemory(line);
    return;
  }
  RtMemoryEnough();
  const int32_t keepWidth = std::min(width, staging.width);
  const int32_t keepHeight = std::min(height, staging.height);
  for (int32_t y = 0; y < keepHeight; ++y) {
    std::memcpy(&pixels[static_cast<size_t>(y) * static_cast<size_t>(width)],
                &staging.pixels[static_cast<size_t>(y) * static_cast<size_t>(staging.width)],
                static_cast<size_t>(keepWidth) * sizeof(uint32_t));
  }
  staging.pixels.swap(pixels);
  staging.width = width;
  staging.height = height;
  const std::vector<Rect> pending = staging.pending.Take();
  for (const Rect& r : pending)
    staging.pending.Add(ClipRect(r, width, height));
}

// SDL could not make the window's surface (no memory, or a size beyond what it can address),
// and nothing reaches the window until it has one. A window larger than the largest size it
// asked the desktop for (no window manager enforced it) goes back within it; one larger than
// the last size it had a surface for goes back to that. A window that never had a surface
// cannot be shown at all, and the program ends. Anything else is tried again with the next
// picture.
void SurfaceFailed(WindowRecord& record, const char* why) {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(record.window, &width, &height);
  const bool everShown = record.surfaceWidth > 0;
  int fitWidth = width;
  int fitHeight = height;
  if (width > kLargestSide || height > kLargestSide) {
    fitWidth = std::min(width, kLargestSide);
    fitHeight = std::min(height, kLargestSide);
  } else if (everShown && (width > record.surfaceWidth || height > record.surfaceHeight)) {
    fitWidth = record.surfaceWidth;
    fitHeight = record.surfaceHeight;
  }
  const bool refit = fitWidth != width || fitHeight != height;
  char line[256];  // no allocation on the way, memory may be short
  if (!everShown && !refit) {
    std::snprintf(line, sizeof line, "Tavorin: cannot show a %d x %d window: %s", width, height,
                  why);
    RtEndWithLine(line, 1);
  }
  if (refit) {
    std::snprintf(line, sizeof line,
                  "Tavorin: cannot show a %d x %d window (%s); it is made %d x %d", width, height,
                  why, fitWidth, fitHeight);
  } else {
    std::snprintf(line, sizeof line,
                  "Tavorin: cannot show a %d x %d window (%s); it shows its picture again when it "
                  "can",
                  width, height, why);
  }
  RtShortOfMemory(line);
  record.surface = nullptr;  // SDL let the old one go: the next one starts blank
  if (refit) SDL_SetWindowSize(record.window, fitWidth, fitHeight);
}

// The window's surface. A new one (the first, or after a change of size) is an XShm segment
// or a block of the window's size, made only with room to spare for Xlib and SDL, which do not
// survive their own small allocations failing; pages of it count only once touched.
SDL_Surface* SurfaceOf(WindowRecord& record, const char*& why) {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(record.window, &width, &height);
  const bool same =
      record.surface != nullptr && width == record.surfaceWidth && height == record.surfaceHeight;
  const int64_t bytes = int64_t{width} * height * 4;
  // SDL sizes the surface in an int, which a window of more than 2 GiB of pixels overflows.
  if (!same && bytes > INT32_MAX) {
    why = "too large for a window surface";
    return nullptr;
  }
  if (!same && !RtRoomFor(static_cast<size_t>(bytes))) {
    why = "not enough memory";  // SDL is not asked, nor told: its error text needs memory
    return nullptr;
  }
  SDL_Surface* surface = SDL_GetWindowSurface(record.window);
  if (surface == nullptr) why = SDL_GetError();
  return surface;
}

struct Update {
  WindowRecord* record = nullptr;
  SDL_Surface* surface = nullptr;
  std::vector<SDL_Rect> rects;
};

// Converts the window's pending rectangles from staging into its surface; stageMutex is held.
void ConvertPending(WindowRecord& record, SDL_Surface* surface, std::vector<SDL_Rect>& out) {
  Staging& staging = record.staging;
  for (const Rect& pending : staging.pending.Take()) {
    const Rect r =
        ClipRect(ClipRect(pending, staging.width, staging.height), surface->w, surface->h);
    if (r.width == 0) continue;
    const uint32_t* source =
        &staging.pixels[static_cast<size_t>(r.y) * static_cast<size_t>(staging.width) +
                        static_cast<size_t>(r.x)];
    auto* target = static_cast<uint8_t*>(surface->pixels) +
                   static_cast<ptrdiff_t>(r.y) * surface->pitch +
                   static_cast<ptrdiff_t>(r.x) * surface->format->BytesPerPixel;
    if (SDL_ConvertPixels(r.width, r.height, SDL_PIXELFORMAT_ARGB8888, source,
                          staging.width * static_cast<int>(sizeof(uint32_t)),
                          surface->format->format, target, surface->pitch) != 0) {
      continue;
    }
    out.push_back(SDL_Rect{r.x, r.y, r.width, r.height});
  }
}

}  // namespace

void PresentPendingLocked(SdlContext& context) {
  std::vector<Update> updates;
  {
    std::lock_guard stageLock(context.stageMutex);
    if (!context.anyPending) return;
    for (auto& [key, record] : context.windows) {
      if (!record->staging.pending.Empty()) updates.push_back(Update{record.get(), nullptr, {}});
    }
  }
  // The surface is fetched without the stage lock: its first making is slow.
  for (Update& update : updates) {
    WindowRecord& record = *update.record;
    if (record.lost) continue;  // nowhere to show it; a window made anew gets all of staging
    const char* why = "";
    update.surface = SurfaceOf(record, why);
    if (update.surface == nullptr) {
      SurfaceFailed(record, why);
      continue;
    }
    // A new surface (the window changed size) starts blank: give it all of staging.
    if (update.surface != record.surface || update.surface->w != record.surfaceWidth ||
        update.surface->h != record.surfaceHeight) {
      RtMemoryEnough();
      record.surface = update.surface;
      record.surfaceWidth = update.surface->w;
      record.surfaceHeight = update.surface->h;
      std::lock_guard stageLock(context.stageMutex);
      record.staging.pending.Add(Rect{0, 0, record.staging.width, record.staging.height});
    }
  }
  {
    std::lock_guard stageLock(context.stageMutex);
    for (Update& update : updates) {
      if (update.surface == nullptr) {
        update.record->staging.pending.Take();  // nowhere to show it
        continue;
      }
      ConvertPending(*update.record, update.surface, update.rects);
    }
    // Presents that came in meanwhile went to windows already in the list, or set this again.
    context.anyPending = false;
    for (auto& [key, record] : context.windows) {
      if (!record->staging.pending.Empty()) context.anyPending = true;
    }
  }
  for (const Update& update : updates) {
    if (update.rects.empty()) continue;
    SDL_UpdateWindowSurfaceRects(update.record->window, update.rects.data(),
                                 static_cast<int>(update.rects.size()));
  }
}

// How long the presenter lets strokes gather after the first one: a burst of strokes becomes one
// update, and what was drawn still reaches the screen well within the game's shortest pause.
constexpr auto kGatherTime = std::chrono::microseconds(500);

void RunPresenter(SdlContext& context) {
  for (;;) {
    {
      std::unique_lock stageLock(context.stageMutex);
      context.presentWanted.wait(stageLock, [&] { return context.stopping || context.anyPending; });
      if (context.presentWanted.wait_for(stageLock, kGatherTime,
                                         [&] { return context.stopping; })) {
        return;
      }
    }
    std::lock_guard sdlLock(context.sdlMutex);
    PresentPendingLocked(context);
  }
}

void StopPresenter(SdlContext& context) {
  {
    std::lock_guard stageLock(context.stageMutex);
    context.stopping = true;
  }
  context.presentWanted.notify_all();
  if (context.presenter.joinable()) context.presenter.join();
}

}  // namespace backend::sdl

namespace backend {

void Present(int32_t key, const PixelView& view, const Rect& dirty) {
  if (view.pixels == nullptr || view.width <= 0 || view.height <= 0 || view.stride < view.width) {
    return;
  }
  sdl::SdlContext& context = sdl::Context();
  Rect r = sdl::ClipRect(dirty, view.width, view.height);
  if (r.width == 0) return;
  {
    std::lock_guard stageLock(context.stageMutex);
    sdl::WindowRecord* record = sdl::FindWindow(context, key);
    if (record == nullptr) return;
    sdl::Staging& staging = record->staging;
    sdl::FitStaging(staging, view.width, view.height);
    r = sdl::ClipRect(r, staging.width, staging.height);  // less when staging could not grow
    if (r.width == 0) return;
    for (int32_t y = r.y; y < r.y + r.height; ++y) {
      std::memcpy(&staging.pixels[static_cast<size_t>(y) * static_cast<size_t>(staging.width) +
                                  static_cast<size_t>(r.x)],
                  view.pixels + static_cast<ptrdiff_t>(y) * view.stride + r.x,
                  static_cast<size_t>(r.width) * sizeof(uint32_t));
    }
    staging.pending.Add(r);
    if (context.anyPending) return;  // the presenter is already on its way
    context.anyPending = true;
  }
  context.presentWanted.notify_one();
}

void Flush() {
  sdl::SdlContext& context = sdl::Context();
  std::lock_guard sdlLock(context.sdlMutex);
  if (!context.started) return;
  sdl::PresentPendingLocked(context);
}

}  // namespace backend
