// The message queue: desktop events become messages for the windows' functions, which are
// called one message at a time.
#include "platform/backend/backend.h"
#include "platform/gfx/gfx.h"
#include "platform/gfx/gfx_tables.h"
#include "platform/gfx/gfx_toolkit.h"
#include "platform/rt/runtime.h"

namespace gfx {

namespace {

// Turns desktop events into queued messages and hands them, oldest first, to the function of the
// window they name. DispatchQueuedMessages lets Translate handle the waiting events, blocks only
// while the queue is empty, and then has DispatchFirst take one message per turn. GfxPostMessage
// adds to the same queue, so posted and desktop messages share one order. Message numbers are
// looked up by name for each event, and a failed lookup gives 0.
int32_t MessageNumber(std::string_view name) {
  int32_t number = 0;
  GfxMessageNameToNumber(name, number);
  return number;
}

// The topmost (last made) grid of the window at the client pixel that takes mouse input.
int32_t GridForMouse(int32_t window, int32_t x, int32_t y) {
  const std::vector<Grid>& grids = State().grids;
  // Counts down to index 1 and skips the unused 0; an empty table ends the loop at once.
  for (size_t i = grids.size(); i-- > 1;) {
    const Grid& g = grids[i];
    if (!g.used || g.window != window || g.type == kGridTypeImage || g.function == nullptr)
      continue;
    // Right and bottom edges are exclusive, so grids that touch never both claim a pixel.
    if (x >= g.x && x < g.x + g.width && y >= g.y && y < g.y + g.height)
      return static_cast<int32_t>(i);
  }
  return 0;
}

void Queue(const Message& message) {
  State().queue.push_back(message);
}

void Translate(const backend::Event& event) {
  if (event.kind == backend::EventKind::kQuit) QuitProgram(0);  // no window of its own
  Window* window = FindWindow(event.window);
  if (window == nullptr) return;
  int32_t key = event.window;
  switch (event.kind) {
    case backend::EventKind::kMouseDown: {
      int32_t grid = GridForMouse(key, event.x, event.y);
      if (grid == 0) return;  // beside every grid: nobody's click
      const Grid& g = State().grids[grid];
      Queue({key, MessageNumber("WindowMouseDown"), event.x - g.x, event.y - g.y,
             event.button | (event.keys << 8), static_cast<int32_t>(event.time), 0, grid});
      return;
    }
    case backend::EventKind::kExposed:
      PresentWholeWindow(key);
      Queue({key, MessageNumber("WindowRedraw"), 0, 0, window->width, window->height, 0, 0});
      return;
    case backend::EventKind::kResized:
      // Any size the desktop gives: the kept pixels never exceed the desktop's size.
      if (event.width >= 1 && event.height >= 1) {
        ResizeClientBuffer(key, event.width, event.height);
      } else {
        PresentWholeWindow(key);
      }
      Queue({key, MessageNumber("WindowRedraw"), 0, 0, window->width, window->height, 0, 0});
      return;
    case backend::EventKind::kClose:
      Queue({key, MessageNumber("WindowClose"), 0, 0, 0, 0, 0, 0});
      return;
    case backend::EventKind::kQuit:
      return;
  }
}

// Calls the window's function with the first queued message.
void DispatchFirst() {
  // Copied and removed before the call, because the function may post messages or close the
  // library, which changes the queue.
  Message m = State().queue.front();
  State().queue.pop_front();
  SlotFunction function = GfxWindowFunction(m.window);
  // A message without a receiver is dropped, yet it still counts as one turn in
  // DispatchQueuedMessages.
  if (function == nullptr) return;
  Slot window(m.window), message(m.message), v0(m.v0), v1(m.v1), v2(m.v2), v3(m.v3), r0(m.r0),
      r1(m.r1);
  function(window, message, v0, v1, v2, v3, r0, r1);
}

}  // namespace

void TakeWaitingEvents() {
  backend::Event event;
  while (backend::PollEvent(event))
    Translate(event);
}

}  // namespace gfx

using gfx::State;

int32_t DispatchQueuedMessages(int32_t count) {
  if (!State().started) return gfx::Fail(kGfxErrorNotStarted);
  if (count < 1) return gfx::Fail(kGfxErrorBadArgument);
  for (int32_t i = 0; i < count; ++i) {
    // What the program has drawn is on the screen before the desktop is asked for events: the
    // first of them can take a while (the first picture waited for it), and the waiting presents
    // what comes in meanwhile itself.
    backend::Flush();
    gfx::TakeWaitingEvents();
    while (State().queue.empty()) {
      backend::Event event;
      if (!backend::WaitEvent(event)) return gfx::Fail(kGfxErrorDisplay);
      gfx::Translate(event);
    }
    gfx::DispatchFirst();
    if (!State().started) break;  // a window function closed the library
  }
  return 0;
}
