// The few Xlib calls the backend makes itself, taken from the copy of Xlib that SDL loaded:
// the program does not link Xlib of its own. Only the X11 files include this header.
#pragma once

#include <X11/Xlib.h>

namespace backend::sdl {

struct XlibCalls {
  decltype(&XChangeProperty) changeProperty = nullptr;
  decltype(&XGetErrorText) getErrorText = nullptr;
  decltype(&XGetWindowAttributes) getWindowAttributes = nullptr;
  decltype(&XInternAtom) internAtom = nullptr;
  decltype(&XPutBackEvent) putBackEvent = nullptr;
};

// Filled in by StartX11; every entry is null without the X11 driver.
XlibCalls& Xlib();

}  // namespace backend::sdl
