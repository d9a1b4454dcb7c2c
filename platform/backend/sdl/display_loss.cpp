// Losing the X server mid-run: Xlib's own handler prints a cryptic line and exits through
// exit(), which would run the close-downs against a dead connection. Ours says what happened
// and ends the process at once with a failure status.
#include <X11/Xlib.h>
#include <dlfcn.h>

#include <cstdlib>
#include <cstring>

#include "platform/backend/sdl/sdl_context.h"
#include "platform/rt/runtime.h"

namespace backend::sdl {

namespace {

constexpr int kDisplayLostStatus = 1;

int OnDisplayLost(Display*) {
  ConsoleWriteLine("Tavorin: the connection to the display was lost");
  std::_Exit(kDisplayLostStatus);
}

}  // namespace

void InstallDisplayLossHandler() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr || std::strcmp(driver, "x11") != 0) return;
  // SDL loads Xlib itself; use the copy it loaded rather than linking a second one.
  void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
  if (xlib == nullptr) return;
  using SetHandler = XIOErrorHandler (*)(XIOErrorHandler);
  auto* set = reinterpret_cast<SetHandler>(dlsym(xlib, "XSetIOErrorHandler"));
  if (set != nullptr) set(OnDisplayLost);
  dlclose(xlib);  // SDL still holds it open
}

}  // namespace backend::sdl
