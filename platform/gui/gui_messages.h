// The platform's default message functions, which GuiGetDefaultMessageFuncArray puts into a
// grid type's table. Each works on the grid in its first slot.
#pragma once

#include <cstdint>

#include "platform/rt/slot.h"

#define GUI_MESSAGE_FUNCTION(name)                                                          \
  int32_t name(Slot& grid, Slot& message, Slot& v0, Slot& v1, Slot& v2, Slot& v3, Slot& r0, \
               Slot& r1)

// v0 the grid to call, v1 the function, v2 and v3 the values to report instead of the
// reporter's (-1: its own), r0 the kid number to report (-1: the reporter's r0), r1 kept.
GUI_MESSAGE_FUNCTION(GuiSetCallback);
GUI_MESSAGE_FUNCTION(GuiGetCallback);  // hands the six values back in the same slots
GUI_MESSAGE_FUNCTION(GuiInitialize);   // reports "Initialize" through the callback
GUI_MESSAGE_FUNCTION(GuiCloseWindow);  // reports "CloseWindow" through the callback
// v0 = -1: passed on to every kid first.
GUI_MESSAGE_FUNCTION(GuiSetGridProperties);
GUI_MESSAGE_FUNCTION(GuiSetGridName);  // r1: the name
GUI_MESSAGE_FUNCTION(GuiGetGridName);  // hands the name back in r1
// v0..v3: background, drawing, lowlight, highlight; -1 keeps a colour.
GUI_MESSAGE_FUNCTION(GuiSetColor);
// v0..v3: dull, accent, lowtext, hightext; -1 keeps a colour.
GUI_MESSAGE_FUNCTION(GuiSetColorExtra);
GUI_MESSAGE_FUNCTION(GuiSetTexture);     // v0: the texture
GUI_MESSAGE_FUNCTION(GuiSetTextString);  // r1: the text, kept as a copy
GUI_MESSAGE_FUNCTION(GuiGetTextString);  // hands the text back in r1
GUI_MESSAGE_FUNCTION(GuiSetTextArray);   // r1: the lines, kept as a copy
GUI_MESSAGE_FUNCTION(GuiShowWindow);     // draws the grid's window and shows it
GUI_MESSAGE_FUNCTION(GuiHideWindow);
// v0, v1: the new position relative to the parent; v2, v3: the new size (below 1 keeps it).
GUI_MESSAGE_FUNCTION(GuiResize);
// Hands back in v2, v3 the smallest width and height (the grid's own size when unset).
GUI_MESSAGE_FUNCTION(GuiGetSmallestSize);
// Background, border, then every kid.
GUI_MESSAGE_FUNCTION(GuiRedraw);

#undef GUI_MESSAGE_FUNCTION
