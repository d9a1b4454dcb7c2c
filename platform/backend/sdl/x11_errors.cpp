// X errors and the X11 driver's start. Xlib's own handlers print a cryptic line and exit: on a
// lost display through exit(), which would run the close-downs against a dead connection, and
// on any refused request. Ours end the process at once with a clear line when the display is
// lost. A refused request about a window of ours that another client destroyed is expected
// (DestroyNotify tells the same): the window is taken as lost, without a word. Any other refusal
// is one line, once for each kind, and the game goes on.
#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/backend/sdl/sdl_context.h"
#include "platform/backend/sdl/x11_calls.h"
#include "platform/rt/runtime.h"

namespace backend::sdl {

namespace {

constexpr int kDisplayLostStatus = 1;

int OnDisplayLost(Display*) {
  ConsoleWriteLine("Tavorin: the connection to the display was lost");
  std::_Exit(kDisplayLostStatus);
}

// Called inside an Xlib call, so by a thread that holds sdlMutex.
int OnRequestRefused(Display* display, XErrorEvent* error) {
  SdlContext& context = Context();
  if (error->error_code == BadWindow || error->error_code == BadDrawable) {
    if (WindowRecord* record = FindWindowByXWindow(context, error->resourceid)) {
      LoseWindow(context, *record);
      return 0;
    }
    if (std::ranges::find(context.goneXWindows, error->resourceid) != context.goneXWindows.end())
      return 0;
  }
  const int32_t kind = error->error_code << 8 | error->request_code;
  if (std::ranges::find(context.reportedXErrors, kind) != context.reportedXErrors.end()) return 0;
  context.reportedXErrors.push_back(kind);
  char text[128] = "";
  Xlib().getErrorText(display, error->error_code, text, sizeof text);
  ConsoleWriteLine("Tavorin: the display refused a request (" + std::string(text) + ", request " +
                   std::to_string(error->request_code) + "." + std::to_string(error->minor_code) +
                   ")");
  return 0;
}

// Takes our calls from the loaded Xlib and sets our handlers; false when one is missing.
bool TakeOverErrors(void* xlib) {
  auto find = [xlib]<typename Call>(Call& call, const char* name) {
    call = reinterpret_cast<Call>(dlsym(xlib, name));
    return call != nullptr;
  };
  decltype(&XSetIOErrorHandler) setIOErrorHandler = nullptr;
  decltype(&XSetErrorHandler) setErrorHandler = nullptr;
  XlibCalls calls;
  if (!find(setIOErrorHandler, "XSetIOErrorHandler") ||
      !find(setErrorHandler, "XSetErrorHandler") ||
      !find(calls.changeProperty, "XChangeProperty") ||
      !find(calls.getErrorText, "XGetErrorText") ||
      !find(calls.getWindowAttributes, "XGetWindowAttributes") ||
      !find(calls.internAtom, "XInternAtom") || !find(calls.putBackEvent, "XPutBackEvent")) {
    return false;
  }
  Xlib() = calls;
  setIOErrorHandler(OnDisplayLost);
  setErrorHandler(OnRequestRefused);
  return true;
}

}  // namespace

XlibCalls& Xlib() {
  static XlibCalls calls;
  return calls;
}

void PrepareX11() {
  // SDL keeps the error handler it finds and puts it back before it closes its connections to
  // the X server, and closing them delivers the errors still on their way. So our handlers are
  // set before SDL starts, in the Xlib that SDL will load (the same name), which stays loaded.
  void* xlib = dlopen("libX11.so.6", RTLD_NOW);
  if (xlib != nullptr) TakeOverErrors(xlib);
}

void StartX11(SdlContext& context) {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr || std::strcmp(driver, "x11") != 0) return;
  if (Xlib().getWindowAttributes == nullptr) {
    // Not prepared for: use the copy SDL loaded.
    void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (xlib == nullptr) return;
    const bool taken = TakeOverErrors(xlib);
    dlclose(xlib);  // SDL still holds it open
    if (!taken) return;
  }
  // Each X event reaches the queue ahead of SDL's own translation of it.
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  context.x11 = true;
}

}  // namespace backend::sdl
