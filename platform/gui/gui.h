// The GUI library: grid types with properties and message tables, grids with kids, the
// platform's default message functions, callbacks, the text label and the window function.
// Functions report bad arguments with one console line that names the function.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/rt/slot.h"

// A grid type's message functions, indexed by message number.
using MessageFuncArray = std::vector<SlotFunction>;
// A grid function's own table of subroutines, indexed by message number: 0 for none, else the
// number by which the grid function knows one of its subroutines.
using MessageSubArray = std::vector<int32_t>;

// "can" bits.
inline constexpr int32_t kFocus = 1;
inline constexpr int32_t kRespond = 2;
inline constexpr int32_t kCallback = 4;
inline constexpr int32_t kInputTextArray = 8;
inline constexpr int32_t kInputTextString = 16;
inline constexpr int32_t kTextSelection = 32;

// Borders and textures.
inline constexpr int32_t kBorderNone = 0;
inline constexpr int32_t kBorderRaise1 = 1;
inline constexpr int32_t kBorderLower1 = 2;
inline constexpr int32_t kTextureNone = 0;
inline constexpr int32_t kTextureRaise1 = 1;
inline constexpr int32_t kTextureLower1 = 2;

// Text alignment within a grid.
inline constexpr int32_t kAlignMiddleCenter = 5;
inline constexpr int32_t kJustifyCenter = 2;

// Colour slots of a grid.
enum GuiColour {
  kColourBackground,
  kColourDrawing,
  kColourLowlight,
  kColourHighlight,
  kColourDull,
  kColourAccent,
  kColourLowtext,
  kColourHightext,
  kColourCount
};

// Library lifecycle (the runtime calls these).
void GuiLibraryStart();
void GuiLibraryClose();

int32_t GuiRegisterGridType(int32_t& gridType, std::string_view name, SlotFunction gridFunction,
                            MessageFuncArray& func, MessageSubArray& sub);
int32_t GuiSetGridTypeProperty(int32_t gridType, std::string_view property, int32_t value);
int32_t GuiGetDefaultMessageFuncArray(MessageFuncArray& func);

int32_t GuiProcessMessage(Slot& grid, Slot& message, Slot& v0, Slot& v1, Slot& v2, Slot& v3,
                          Slot& r0, Slot& r1, int32_t gridType);
int32_t GuiCreateGrid(Slot& grid, int32_t gridType, Slot& x, Slot& y, Slot& width, Slot& height,
                      int32_t window, int32_t parent, SlotFunction gridFunction);
int32_t GuiSendMessage(Slot grid, Slot message, Slot v0, Slot v1, Slot v2, Slot v3, Slot r0,
                       Slot r1);

// Functions of the eight-slot shape.
int32_t GuiCallback(Slot& grid, Slot& message, Slot& v0, Slot& v1, Slot& v2, Slot& v3, Slot& r0,
                    Slot& r1);
int32_t GuiLabel(Slot& grid, Slot& message, Slot& v0, Slot& v1, Slot& v2, Slot& v3, Slot& r0,
                 Slot& r1);
int32_t GuiWindow(Slot& window, Slot& message, Slot& v0, Slot& v1, Slot& v2, Slot& v3, Slot& r0,
                  Slot& r1);
