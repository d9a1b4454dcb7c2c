// Presenting: Present notes the changed rectangle of the caller's pixels and wakes the presenter
// thread, which converts the merged rectangles straight from the caller's pixels into the window
// surface and shows them; Flush shows what is left on the calling thread. Drawing code presents
// every stroke, and one window update is an X round trip, so a stroke costs only the note while
// the picture still reaches the screen as it is drawn, busy loops of the caller included.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <utility>

#include "platform/backend/backend.h"
#include "platform/backend/sdl/sdl_context.h"
#include "platform/rt/runtime.h"

namespace backend::sdl {

namespace {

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
  record.surface = nullptr;  // what was drawn is not shown: the next surface gets all of it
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
  // SDL lets the surface it holds go before it makes the new one: only growth needs room.
  if (!same && !RtRoomFor(static_cast<size_t>(std::max<int64_t>(bytes - record.heldBytes, 0)))) {
    why = "not enough memory";  // SDL is not asked, nor told: its error text needs memory
    return nullptr;
  }
  SDL_Surface* surface = SDL_GetWindowSurface(record.window);
  if (surface == nullptr) {
    why = SDL_GetError();
    record.heldBytes = 0;
    return nullptr;
  }
  record.heldBytes = int64_t{surface->pitch} * surface->h;
  return surface;
}

struct Update {
  WindowRecord* record = nullptr;
  SDL_Surface* surface = nullptr;
  std::vector<SDL_Rect> rects;
};

// Converts the window's pending rectangles from the caller's pixels into its surface;
// stageMutex is held.
void ConvertPending(WindowRecord& record, SDL_Surface* surface, std::vector<SDL_Rect>& out) {
  const PixelView& view = record.view;
  for (const Rect& pending : record.pending.Take()) {
    const Rect r = ClipRect(ClipRect(pending, view.width, view.height), surface->w, surface->h);
    if (r.width == 0 || view.pixels == nullptr) continue;
    const uint32_t* source =
        view.pixels + static_cast<ptrdiff_t>(r.y) * view.stride + static_cast<ptrdiff_t>(r.x);
    auto* target = static_cast<uint8_t*>(surface->pixels) +
                   static_cast<ptrdiff_t>(r.y) * surface->pitch +
                   static_cast<ptrdiff_t>(r.x) * surface->format->BytesPerPixel;
    if (SDL_ConvertPixels(r.width, r.height, SDL_PIXELFORMAT_ARGB8888, source,
                          view.stride * static_cast<int>(sizeof(uint32_t)), surface->format->format,
                          target, surface->pitch) != 0) {
      continue;
    }
    out.push_back(SDL_Rect{r.x, r.y, r.width, r.height});
  }
}

}  // namespace

void PendWholeView(SdlContext& context, WindowRecord& record) {
  if (record.view.pixels == nullptr) return;
  record.pending.Add(Rect{0, 0, record.view.width, record.view.height});
  context.anyPending = true;
  context.presentWanted.notify_one();
}

void PresentPendingLocked(SdlContext& context) {
  std::vector<Update> updates;
  {
    std::lock_guard stageLock(context.stageMutex);
    if (!context.anyPending) return;
    for (auto& [key, record] : context.windows) {
      if (!record->pending.Empty()) updates.push_back(Update{record.get(), nullptr, {}});
    }
  }
  // The surface is fetched without the stage lock: its first making is slow.
  for (Update& update : updates) {
    WindowRecord& record = *update.record;
    if (record.lost) continue;  // nowhere to show it; a window made anew gets the whole view
    const char* why = "";
    update.surface = SurfaceOf(record, why);
    if (update.surface == nullptr) {
      SurfaceFailed(record, why);
      continue;
    }
    // A new surface (the window changed size) starts blank: give it all of the caller's pixels.
    if (update.surface != record.surface || update.surface->w != record.surfaceWidth ||
        update.surface->h != record.surfaceHeight) {
      RtMemoryEnough();
      record.surface = update.surface;
      record.surfaceWidth = update.surface->w;
      record.surfaceHeight = update.surface->h;
      std::lock_guard stageLock(context.stageMutex);
      record.pending.Add(Rect{0, 0, record.view.width, record.view.height});
    }
  }
  {
    std::lock_guard stageLock(context.stageMutex);
    for (Update& update : updates) {
      if (update.surface == nullptr) {
        update.record->pending.Take();  // nowhere to show it
        continue;
      }
      ConvertPending(*update.record, update.surface, update.rects);
    }
    // Presents that came in meanwhile went to windows already in the list, or set this again.
    context.anyPending = false;
    for (auto& [key, record] : context.windows) {
      if (!record->pending.Empty()) context.anyPending = true;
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

namespace {

// Whether this thread holds the PixelLock: Present then takes no lock of its own.
thread_local bool holdsPixelLock = false;

}  // namespace

PixelLock::PixelLock() {
  sdl::Context().stageMutex.lock();
  holdsPixelLock = true;
}

PixelLock::~PixelLock() {
  holdsPixelLock = false;
  sdl::Context().stageMutex.unlock();
}

void Present(int32_t key, const PixelView& view, const Rect& dirty) {
  if (view.pixels == nullptr || view.width <= 0 || view.height <= 0 || view.stride < view.width) {
    return;
  }
  sdl::SdlContext& context = sdl::Context();
  const Rect r = sdl::ClipRect(dirty, view.width, view.height);
  {
    std::unique_lock stageLock(context.stageMutex, std::defer_lock);
    if (!holdsPixelLock) stageLock.lock();
    sdl::WindowRecord* record = sdl::FindWindow(context, key);
    if (record == nullptr) return;
    record->view = view;
    // A window never shown has no surface to spend memory on: it takes the whole view when
    // it is first shown.
    if (r.width == 0 || !record->shown) return;
    record->pending.Add(r);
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
