// What the X11 driver's own events tell that SDL's translation leaves out: the point where each
// button press happened (see press_points.cpp), the time of the person's latest input, and the
// destruction of one of our windows by another client.
#include <SDL_syswm.h>
#include <X11/Xatom.h>

#include "platform/backend/sdl/sdl_context.h"
#include "platform/backend/sdl/x11_calls.h"

namespace backend::sdl {

namespace {

// SDL's number for an X button, as SDL gives it in its button event; 0 for the wheel's buttons
// 4 to 7, which become wheel events.
int32_t SdlButton(unsigned int xButton) {
  if (xButton >= 4 && xButton <= 7) return 0;
  return static_cast<int32_t>(xButton > 7 ? xButton - 4 : xButton);
}

}  // namespace

namespace {

// The X display of the record's desktop window; null when it has no X window.
Display* DisplayOf(const WindowRecord& record) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (record.xWindow == 0 || SDL_GetWindowWMInfo(record.window, &info) != SDL_TRUE) return nullptr;
  return info.info.x11.display;
}

}  // namespace

XWindowId XWindowOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE ||
      info.subsystem != SDL_SYSWM_X11) {
    return 0;
  }
  return info.info.x11.window;
}

bool XWindowGone(const WindowRecord& record) {
  if (Xlib().getWindowAttributes == nullptr) return false;
  Display* display = DisplayOf(record);
  if (display == nullptr) return false;
  // A round trip; on a window that no longer exists it fails, quietly (see x11_errors.cpp).
  XWindowAttributes attributes;
  return Xlib().getWindowAttributes(display, record.xWindow, &attributes) == 0;
}

void TellSdlXWindowUnmapped(const WindowRecord& record) {
  if (Xlib().putBackEvent == nullptr) return;
  Display* display = DisplayOf(record);
  if (display == nullptr) return;
  // Put in Xlib's queue, to be read by SDL's next look at it: nothing goes to the server.
  XEvent unmapped{};
  unmapped.xunmap.type = UnmapNotify;
  unmapped.xunmap.display = display;
  unmapped.xunmap.event = record.xWindow;
  unmapped.xunmap.window = record.xWindow;
  Xlib().putBackEvent(display, &unmapped);
}

void MarkShownForUserInput(const SdlContext& context, const WindowRecord& record) {
  if (context.lastUserTime == 0 || Xlib().changeProperty == nullptr) return;
  Display* display = DisplayOf(record);
  if (display == nullptr) return;
  const Atom userTime = Xlib().internAtom(display, "_NET_WM_USER_TIME", False);
  const long time = static_cast<long>(context.lastUserTime);  // format 32 is passed as longs
  Xlib().changeProperty(display, record.xWindow, userTime, XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&time), 1);
}

void NoteArrivingInput(SdlContext& context, const SDL_SysWMmsg& message) {
  if (message.subsystem != SDL_SYSWM_X11) return;
  const XEvent& event = message.msg.x11.event;
  if (event.type == KeyPress) context.lastUserTime = event.xkey.time;
  if (event.type != ButtonPress) return;
  const XButtonEvent& press = event.xbutton;
  context.lastUserTime = press.time;
  // SDL has not seen this press yet; it drops it when it takes the button for down already.
  const int32_t button = SdlButton(press.button);
  if (button == 0 || (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON(button)) == 0) return;
  const WindowRecord* record = FindWindowByXWindow(context, press.window);
  if (record == nullptr) return;
  if (context.droppedPresses.size() == kMostPressesKept) context.droppedPresses.pop_front();
  context.droppedPresses.push_back(
      DroppedPress{XPress{true, press.window, press.time, button, press.x, press.y}, record->width,
                   record->height});
}

void NoteX11Event(SdlContext& context, const SDL_SysWMmsg& message) {
  context.lastPress = XPress{};
  if (message.subsystem != SDL_SYSWM_X11) return;
  const XEvent& event = message.msg.x11.event;
  if (event.type == ButtonPress) {
    const XButtonEvent& press = event.xbutton;
    context.lastPress =
        XPress{true, press.window, press.time, SdlButton(press.button), press.x, press.y};
  } else if (event.type == DestroyNotify) {
    // Our own windows leave the table before they are destroyed: this one was not ours to go.
    if (WindowRecord* record = FindWindowByXWindow(context, event.xdestroywindow.window))
      LoseWindow(context, *record);
  }
}

}  // namespace backend::sdl
