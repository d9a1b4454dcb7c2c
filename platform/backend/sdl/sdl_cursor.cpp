// The mouse cursor: SDL's system cursors, made on first use and kept.
#include "platform/backend/backend.h"
#include "platform/backend/sdl/sdl_context.h"

namespace backend {

namespace {

SDL_SystemCursor SystemCursorFor(Cursor cursor) {
  switch (cursor) {
    case Cursor::kArrow:
      return SDL_SYSTEM_CURSOR_ARROW;
    case Cursor::kSizeNS:
      return SDL_SYSTEM_CURSOR_SIZENS;
    case Cursor::kSizeWE:
      return SDL_SYSTEM_CURSOR_SIZEWE;
    case Cursor::kSizeNWSE:
      return SDL_SYSTEM_CURSOR_SIZENWSE;
    case Cursor::kSizeNESW:
      return SDL_SYSTEM_CURSOR_SIZENESW;
    case Cursor::kSizeAll:
      return SDL_SYSTEM_CURSOR_SIZEALL;
    case Cursor::kCrosshair:
      return SDL_SYSTEM_CURSOR_CROSSHAIR;
    case Cursor::kWait:
      return SDL_SYSTEM_CURSOR_WAIT;
    case Cursor::kIBeam:
      return SDL_SYSTEM_CURSOR_IBEAM;
    case Cursor::kHand:
      return SDL_SYSTEM_CURSOR_HAND;
    case Cursor::kNo:
      return SDL_SYSTEM_CURSOR_NO;
    case Cursor::kWaitArrow:
      return SDL_SYSTEM_CURSOR_WAITARROW;
  }
  return SDL_SYSTEM_CURSOR_ARROW;
}

}  // namespace

void SetCursor(Cursor cursor) {
  sdl::SdlContext& context = sdl::Context();
  std::lock_guard sdlLock(context.sdlMutex);
  const int index = static_cast<int>(cursor);
  if (!context.started || index < 0 || index >= kCursorCount) return;
  // Called on every message: setting the cursor it already has costs nothing.
  if (index == context.currentCursor) return;
  SDL_Cursor*& made = context.cursors[static_cast<size_t>(index)];
  if (made == nullptr) made = SDL_CreateSystemCursor(SystemCursorFor(cursor));
  // Drivers without cursors (dummy, offscreen) make none; there is nothing to show then.
  if (made == nullptr) return;
  SDL_SetCursor(made);
  context.currentCursor = index;
}

}  // namespace backend
