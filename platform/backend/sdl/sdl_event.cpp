// Desktop events, translated into the few kinds the caller knows; all others are dropped.
#include "platform/backend/backend.h"
#include "platform/backend/sdl/sdl_context.h"

namespace backend {

using sdl::Context;
using sdl::SdlContext;

namespace {

int32_t HeldKeys() {
  const SDL_Keymod mods = SDL_GetModState();
  int32_t keys = 0;
  if ((mods & KMOD_SHIFT) != 0) keys |= kKeyShift;
  if ((mods & KMOD_CTRL) != 0) keys |= kKeyControl;
  if ((mods & KMOD_ALT) != 0) keys |= kKeyAlt;
  return keys;
}

bool TranslateWindowEvent(const SDL_WindowEvent& e, Event& out) {
  switch (e.event) {
    case SDL_WINDOWEVENT_EXPOSED:
      out.kind = EventKind::kExposed;
      return true;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      out.kind = EventKind::kResized;
      out.width = e.data1;
      out.height = e.data2;
      return true;
    case SDL_WINDOWEVENT_CLOSE:
      out.kind = EventKind::kClose;
      return true;
    default:
      return false;
  }
}

// Fills `out` from an SDL event; false for events the caller is not told about, among them
// events of windows that are already closed.
bool Translate(SdlContext& context, const SDL_Event& e, Event& out) {
  out = Event{};
  switch (e.type) {
    case SDL_QUIT:
      out.kind = EventKind::kQuit;
      out.time = e.quit.timestamp;
      return true;
    case SDL_SYSWMEVENT:
      sdl::NoteX11Event(context, *e.syswm.msg);
      // A press that SDL dropped reaches the caller all the same.
      if (!sdl::DroppedPressInClientArea(context, out.window, out.button, out.x, out.y)) {
        return false;
      }
      out.kind = EventKind::kMouseDown;
      out.keys = HeldKeys();
      out.time = e.syswm.timestamp;
      return true;
    case SDL_MOUSEBUTTONDOWN: {
      const sdl::WindowRecord* record = sdl::FindWindowById(context, e.button.windowID);
      if (record == nullptr) return false;
      if (!sdl::PressInClientArea(context, *record, e.button, out.x, out.y)) return false;
      out.kind = EventKind::kMouseDown;
      out.window = record->key;
      out.button = e.button.button;  // 1 left, 2 middle, 3 right, 4 and 5 the extra ones
      out.keys = HeldKeys();
      out.time = e.button.timestamp;
      return true;
    }
    case SDL_WINDOWEVENT: {
      const sdl::WindowRecord* record = sdl::FindWindowById(context, e.window.windowID);
      if (record == nullptr) return false;
      out.window = record->key;
      out.time = e.window.timestamp;
      return TranslateWindowEvent(e.window, out);
    }
    default:
      return false;
  }
}

// Takes one already queued event, without pumping.
bool TakeQueued(SDL_Event& e) {
  return SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1;
}

}  // namespace

bool PollEvent(Event& event) {
  SdlContext& context = Context();
  std::lock_guard sdlLock(context.sdlMutex);
  if (!context.started) return false;
  // Pump and peek rather than SDL_PollEvent, which can miss queued events on this SDL.
  SDL_PumpEvents();
  SDL_Event e;
  while (TakeQueued(e)) {
    sdl::PlaceClientAreas(context);
    if (Translate(context, e, event)) return true;
  }
  return false;
}

bool WaitEvent(Event& event) {
  SdlContext& context = Context();
  std::lock_guard sdlLock(context.sdlMutex);
  if (!context.started) return false;
  // The first wait comes once the first picture is up: the time to make the desktop side of
  // the windows that are still hidden.
  sdl::MakeHiddenDesktopWindows(context);
  // Nothing is drawn while the caller waits, so the picture must be complete now; the
  // presenter finds nothing to do until the wait ends.
  sdl::PresentPendingLocked(context);
  SDL_Event e;
  for (;;) {
    if (!TakeQueued(e) && SDL_WaitEvent(&e) == 0) return false;
    sdl::PlaceClientAreas(context);
    if (Translate(context, e, event)) return true;
  }
}

}  // namespace backend
