// Top-level windows, named by the caller's key.
#include <algorithm>
#include <string>

#include "platform/backend/backend.h"
#include "platform/backend/sdl/sdl_context.h"

namespace backend {

using sdl::Context;
using sdl::SdlContext;
using sdl::WindowRecord;

namespace sdl {

// The desktop's side of a hidden window is made once the program first waits for events, its
// first picture up: the start-up does not wait for it. A window a window manager first sees on
// the very moment it is shown, though, can come to lie below the one the person just pressed,
// so it is made before it is needed, and any call that needs it earlier (showing it, a change of
// size, which the desktop reports back) makes it then. Until it is made, the record keeps what
// the window is to be, and every call answers from it as the desktop would.
bool MakeDesktopWindow(SdlContext& context, WindowRecord& record) {
  if (record.window != nullptr) return true;
  SDL_Window* window = SDL_CreateWindow(record.title.c_str(), record.wantX, record.wantY,
                                        record.askedWidth, record.askedHeight, record.flags);
  if (window == nullptr) return false;
  // Every limit costs a round trip to the X server: SDL's own minimum is already 1 x 1.
  if (record.minWidth > 1 || record.minHeight > 1)
    SDL_SetWindowMinimumSize(window, record.minWidth, record.minHeight);
  // A window manager keeps the window within this; SDL's window surface is the window's size.
  SDL_SetWindowMaximumSize(window, record.maxWidth, record.maxHeight);
  std::lock_guard stageLock(context.stageMutex);
  record.window = window;
  record.sdlId = SDL_GetWindowID(window);
  record.xWindow = XWindowOf(window);
  SDL_GetWindowSize(window, &record.width, &record.height);
  return true;
}

void MakeHiddenDesktopWindows(SdlContext& context) {
  for (auto& [key, record] : context.windows) {
    if (record->window == nullptr) MakeDesktopWindow(context, *record);
  }
}

}  // namespace sdl

namespace {

// False when the record's desktop window is gone; one found gone now is taken as lost. Showing
// or hiding a window that is gone would wait for ever for the X server to say it was done.
bool StillThere(SdlContext& context, WindowRecord& record) {
  if (!record.lost && sdl::XWindowGone(record)) sdl::LoseWindow(context, record);
  return !record.lost;
}

bool WithinLimits(const WindowRecord& record) {
  return record.askedWidth >= record.minWidth && record.askedHeight >= record.minHeight &&
         record.askedWidth <= record.maxWidth && record.askedHeight <= record.maxHeight;
}

}  // namespace

bool OpenWindow(const WindowSpec& spec) {
  SdlContext& context = Context();
  std::lock_guard sdlLock(context.sdlMutex);
  if (!context.started || spec.width <= 0 || spec.height <= 0) return false;
  if (sdl::FindWindow(context, spec.key) != nullptr) return false;

  auto record = std::make_unique<WindowRecord>();
  record->key = spec.key;
  record->flags = SDL_WINDOW_HIDDEN;
  if (spec.frame.sizingBorder) record->flags |= SDL_WINDOW_RESIZABLE;
  if (!spec.frame.titleBar && !spec.frame.sizingBorder) record->flags |= SDL_WINDOW_BORDERLESS;
  record->askedWidth = spec.width;
  record->askedHeight = spec.height;
  record->width = spec.width;
  record->height = spec.height;
  record->wantX = spec.clientX;
  record->wantY = spec.clientY;
  std::lock_guard stageLock(context.stageMutex);
  context.windows.emplace(spec.key, std::move(record));
  return true;
}

void CloseWindow(int32_t key) {
  SdlContext& context = Context();
  std::lock_guard sdlLock(context.sdlMutex);
  std::unique_ptr<WindowRecord> record;
  {
    std::lock_guard stageLock(context.stageMutex);
    const auto it = context.windows.find(key);
    if (it == context.windows.end()) return;
    record = std::move(it->second);
    context.windows.erase(it);
  }
  if (record->window != nullptr) sdl::DestroySdlWindow(context, *record);
}

void SetTitle(int32_t key, std::string_view title) {
  SdlContext& context = Context();
  std::lock_guard sdlLock(context.sdlMutex);
  if (WindowRecord* record = sdl::FindWindow(context, key)) {
    record->title = std::string(title);
    if (record->window != nullptr) SDL_SetWindowTitle(record->window, record->title.c_str());
  }
}

void ShowWindow(int32_t key) {
  SdlContext& context = Context();
  std::lock_guard sdlLock(context.sdlMutex);
  WindowRecord* record = sdl::FindWindow(context, key);
  if (record == nullptr || !sdl::MakeDesktopWindow(context, *record)) return;
  if (!StillThere(context, *record) && !sdl::RemakeLostWindow(context, *record)) return;
  SDL_PumpEvents();  // a press made while the caller was busy counts as the latest input
  sdl::MarkShownForUserInput(context, *record);
  SDL_ShowWindow(record->window);
  SDL_RaiseWindow(record->window);
  if (!record->shown) {
    // Nothing was presented to it before: its surface is made now, with the whole picture.
    std::lock_guard stageLock(context.stageMutex);
    record->shown = true;
    sdl::PendWholeView(context, *record);
  }
  sdl::PlaceClientAreas(context);
}

void HideWindow(int32_t key) {
  SdlContext& context = Context();
  std::lock_guard sdlLock(context.sdlMutex);
  WindowRecord* record = sdl::FindWindow(context, key);
  if (record == nullptr || record->window == nullptr ||
      (SDL_GetWindowFlags(record->window) & SDL_WINDOW_SHOWN) == 0) {
    return;
  }
  if (StillThere(context, *record)) SDL_HideWindow(record->window);
}

bool IsVisible(int32_t key) {
  SdlContext& context = Context();
  std::lock_guard sdlLock(context.sdlMutex);
  WindowRecord* record = sdl::FindWindow(context, key);
  return record != nullptr && record->window != nullptr && !record->lost &&
         (SDL_GetWindowFlags(record->window) & SDL_WINDOW_SHOWN) != 0;
}

void SetClientSize(int32_t key, int32_t width, int32_t height) {
  SdlContext& context = Context();
  std::lock_guard sdlLock(context.sdlMutex);
  if (width <= 0 || height <= 0) return;
  WindowRecord* record = sdl::FindWindow(context, key);
  if (record == nullptr) return;
  const bool same = width == record->askedWidth && height == record->askedHeight;
  if (record->window == nullptr) {
    if (same) return;  // nothing to report
    if (!sdl::MakeDesktopWindow(context, *record)) return;
  }
  record->askedWidth = width;
  record->askedHeight = height;
  SDL_SetWindowSize(record->window, width, height);
}

void SetSizeLimits(int32_t key, int32_t minWidth, int32_t minHeight, int32_t maxWidth,
                   int32_t maxHeight) {
  // A limit of 0 or less means none; SDL knows no "none", so the widest possible is used.
  SdlContext& context = Context();
  std::lock_guard sdlLock(context.sdlMutex);
  WindowRecord* record = sdl::FindWindow(context, key);
  if (record == nullptr) return;
  record->minWidth = minWidth > 0 ? minWidth : 1;
  record->minHeight = minHeight > 0 ? minHeight : 1;
  record->maxWidth = maxWidth > 0 ? std::min(maxWidth, kLargestSide) : kLargestSide;
  record->maxHeight = maxHeight > 0 ? std::min(maxHeight, kLargestSide) : kLargestSide;
  // Limits that leave the size as it is change nothing the desktop would report.
  if (record->window == nullptr && WithinLimits(*record)) return;
  if (!sdl::MakeDesktopWindow(context, *record)) return;
  SDL_SetWindowMinimumSize(record->window, record->minWidth, record->minHeight);
  SDL_SetWindowMaximumSize(record->window, record->maxWidth, record->maxHeight);
}

}  // namespace backend
