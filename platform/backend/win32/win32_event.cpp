// Handing out the queued events: Poll pumps what is waiting, Wait blocks in GetMessage.
#include "platform/backend/backend.h"
#include "platform/backend/win32/win32_context.h"

namespace backend {

using win32::Context;
using win32::Win32Context;

namespace {

// Hands out the oldest event first; with an empty queue the caller's event is left untouched.
bool TakeQueued(Win32Context& context, Event& event) {
  if (context.events.empty()) return false;
  event = context.events.front();
  context.events.pop_front();
  return true;
}

Event QuitEvent(const Win32Context& context) {
  Event event;
  event.kind = EventKind::kQuit;
  event.time = win32::TicksSinceStart(context, GetTickCount());
  return event;
}

}  // namespace

bool PollEvent(Event& event) {
  Win32Context& context = Context();
  if (!context.started) return false;
  MSG message;
  // One dispatched message may queue no event or several, so the queue is tried again before each
  // further message. Events already queued thus go out before a quit.
  while (!TakeQueued(context, event)) {
    if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) == FALSE) return false;
    if (message.message == WM_QUIT) {
      event = QuitEvent(context);
      return true;
    }
    DispatchMessageW(&message);
  }
  return true;
}

bool WaitEvent(Event& event) {
  Win32Context& context = Context();
  if (!context.started) return false;
  MSG message;
  while (!TakeQueued(context, event)) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    // A failure is -1, not 0, so it needs its own test; otherwise a message that was never filled
    // in would be dispatched.
    if (got == -1) return false;
    if (got == 0) {  // WM_QUIT
      event = QuitEvent(context);
      return true;
    }
    DispatchMessageW(&message);
  }
  return true;
}

}  // namespace backend
