// Top-level windows, named by the caller's key.
#include <algorithm>
#include <string>

#include "platform/backend/backend.h"
#include "platform/backend/sdl/sdl_context.h"

namespace backend {

using sdl::Context;
using sdl::SdlContext;
using sdl::WindowRecord;

namespace {

// False when the record's desktop window is gone; one found gone now is taken as lost. Showing
// or hiding a window that is gone would wait for ever for the X server to say it was done.
bool StillThere(SdlContext& context, WindowRecord& record) {
  if (!record.lost && sdl::XWindowGone(record)) sdl::LoseWindow(context, record);
  return !record.lost;
}

}  // namespace

bool OpenWindow(const WindowSpec& spec) {
  SdlContext& context = Context();
  std::lock_guard sdlLock(context.sdlMutex);
  if (!context.started || spec.width <= 0 || spec.height <= 0) return false;
  if (sdl::FindWindow(context, spec.key) != nullptr) return false;

  Uint32 flags = SDL_WINDOW_HIDDEN;
  if (spec.frame.sizingBorder) flags |= SDL_WINDOW_RESIZABLE;
  if (!spec.frame.titleBar && !spec.frame.sizingBorder) flags |= SDL_WINDOW_BORDERLESS;
  SDL_Window* window =
      SDL_CreateWindow("", spec.clientX, spec.clientY, spec.width, spec.height, flags);
  if (window == nullptr) return false;
  // A window manager keeps the window within this; SDL's window surface is the window's size.
  SDL_SetWindowMaximumSize(window, kLargestSide, kLargestSide);

  auto record = std::make_unique<WindowRecord>();
  record->key = spec.key;
  record->window = window;
  record->sdlId = SDL_GetWindowID(window);
  record->xWindow = sdl::XWindowOf(window);
  SDL_GetWindowSize(window, &record->width, &record->height);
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
  sdl::DestroySdlWindow(context, *record);
}

void SetTitle(int32_t key, std::string_view title) {
  SdlContext& context = Context();
  std::lock_guard sdlLock(context.sdlMutex);
  if (WindowRecord* record = sdl::FindWindow(context, key)) {
    SDL_SetWindowTitle(record->window, std::string(title).c_str());
  }
}

void ShowWindow(int32_t key) {
  SdlContext& context = Context();
  std::lock_guard sdlLock(context.sdlMutex);
  WindowRecord* record = sdl::FindWindow(context, key);
  if (record == nullptr) return;
  if (!StillThere(context, *record) && !sdl::RemakeLostWindow(context, *record)) return;
  SDL_ShowWindow(record->window);
  SDL_RaiseWindow(record->window);
  record->shown = true;
  sdl::PlaceClientAreas(context);
}

void HideWindow(int32_t key) {
  SdlContext& context = Context();
  std::lock_guard sdlLock(context.sdlMutex);
  WindowRecord* record = sdl::FindWindow(context, key);
  if (record == nullptr || (SDL_GetWindowFlags(record->window) & SDL_WINDOW_SHOWN) == 0) return;
  if (StillThere(context, *record)) SDL_HideWindow(record->window);
}

bool IsVisible(int32_t key) {
  SdlContext& context = Context();
  std::lock_guard sdlLock(context.sdlMutex);
  WindowRecord* record = sdl::FindWindow(context, key);
  return record != nullptr && !record->lost &&
         (SDL_GetWindowFlags(record->window) & SDL_WINDOW_SHOWN) != 0;
}

void SetClientSize(int32_t key, int32_t width, int32_t height) {
  SdlContext& context = Context();
  std::lock_guard sdlLock(context.sdlMutex);
  if (width <= 0 || height <= 0) return;
  if (WindowRecord* record = sdl::FindWindow(context, key)) {
    SDL_SetWindowSize(record->window, width, height);
  }
}

void SetSizeLimits(int32_t key, int32_t minWidth, int32_t minHeight, int32_t maxWidth,
                   int32_t maxHeight) {
  // A limit of 0 or less means none; SDL knows no "none", so the widest possible is used.
  SdlContext& context = Context();
  std::lock_guard sdlLock(context.sdlMutex);
  WindowRecord* record = sdl::FindWindow(context, key);
  if (record == nullptr) return;
  SDL_SetWindowMinimumSize(record->window, minWidth > 0 ? minWidth : 1,
                           minHeight > 0 ? minHeight : 1);
  SDL_SetWindowMaximumSize(record->window,
                           maxWidth > 0 ? std::min(maxWidth, kLargestSide) : kLargestSide,
                           maxHeight > 0 ? std::min(maxHeight, kLargestSide) : kLargestSide);
}

}  // namespace backend
