// Where each press happened, and whether inside the client area it was made in. SDL gives a
// button event the pointer's latest known position (under X the press's own X event has the
// point), and drops a waiting size change from its queue when a newer one comes (so the size
// each press was made in is taken as the press arrives). The time of each press or key is taken
// as it arrives too, for the windows shown in answer to it, and so are the X presses that SDL
// drops for a button it wrongly takes for held.
#include <algorithm>

#include "platform/backend/sdl/sdl_context.h"

namespace backend::sdl {

namespace {

// Called by SDL for each event it adds to its queue, in the order they come; every event is
// added by a call the backend makes, or a test makes, holding sdlMutex.
int OnArrival(void* data, SDL_Event* e) {
  SdlContext& context = *static_cast<SdlContext*>(data);
  if (e->type == SDL_WINDOWEVENT && e->window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
    if (WindowRecord* record = FindWindowById(context, e->window.windowID)) {
      record->width = e->window.data1;
      record->height = e->window.data2;
    }
  } else if (e->type == SDL_MOUSEBUTTONDOWN) {
    const WindowRecord* record = FindWindowById(context, e->button.windowID);
    if (record == nullptr) return 0;
    if (context.pressArrivals.size() == kMostPressesKept) context.pressArrivals.pop_front();
    context.pressArrivals.push_back(PressArrival{e->button.windowID, e->button.timestamp,
                                                 e->button.x, e->button.y, e->button.button,
                                                 record->width, record->height});
  } else if (e->type == SDL_SYSWMEVENT) {
    NoteArrivingInput(context, *e->syswm.msg);
  }
  return 0;
}

bool Same(const PressArrival& arrival, const SDL_MouseButtonEvent& press) {
  return arrival.sdlId == press.windowID && arrival.timestamp == press.timestamp &&
         arrival.x == press.x && arrival.y == press.y && arrival.button == press.button;
}

}  // namespace

void WatchArrivals(SdlContext& context) {
  context.pressArrivals.clear();
  context.droppedPresses.clear();
  SDL_AddEventWatch(OnArrival, &context);
}

void StopWatchingArrivals(SdlContext& context) {
  SDL_DelEventWatch(OnArrival, &context);
  context.pressArrivals.clear();
  context.droppedPresses.clear();
}

bool PressInClientArea(SdlContext& context, const WindowRecord& record,
                       const SDL_MouseButtonEvent& press, int32_t& x, int32_t& y) {
  // The press's own arrival; any before it are of presses SDL took out of its queue.
  int32_t width = record.width;
  int32_t height = record.height;
  std::deque<PressArrival>& arrivals = context.pressArrivals;
  while (!arrivals.empty() && arrivals.front().timestamp <= press.timestamp) {
    const PressArrival arrival = arrivals.front();
    arrivals.pop_front();
    if (!Same(arrival, press)) continue;
    width = arrival.width;
    height = arrival.height;
    break;
  }

  x = press.x;
  y = press.y;
  // SDL makes its button event straight after the X event it comes from, so the press noted
  // last is this one. Presses made from touches have no X press of their own.
  const XPress& own = context.lastPress;
  if (context.x11 && own.valid && own.window == record.xWindow && own.button == press.button &&
      press.which != SDL_TOUCH_MOUSEID) {
    x = own.x;
    y = own.y;
  }
  context.lastPress = XPress{};
  return x >= 0 && y >= 0 && x < width && y < height;
}

bool DroppedPressInClientArea(SdlContext& context, int32_t& key, int32_t& button, int32_t& x,
                              int32_t& y) {
  const XPress own = context.lastPress;
  std::deque<DroppedPress>& dropped = context.droppedPresses;
  if (!own.valid) return false;
  // Any before it were of presses taken out of SDL's queue unread. X times are 32-bit
  // milliseconds that wrap around after 49 days.
  auto before = [&own](const DroppedPress& d) {
    return static_cast<int32_t>(static_cast<uint32_t>(own.time) -
                                static_cast<uint32_t>(d.press.time)) > 0;
  };
  while (!dropped.empty() && before(dropped.front()))
    dropped.pop_front();
  if (dropped.empty()) return false;
  const DroppedPress d = dropped.front();
  if (d.press.time != own.time || d.press.window != own.window || d.press.button != own.button)
    return false;
  dropped.pop_front();
  context.lastPress = XPress{};
  const WindowRecord* record = FindWindowByXWindow(context, d.press.window);
  if (record == nullptr) return false;
  key = record->key;
  button = d.press.button;
  x = d.press.x;
  y = d.press.y;
  return x >= 0 && y >= 0 && x < d.width && y < d.height;
}

}  // namespace backend::sdl
