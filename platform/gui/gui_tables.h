// The GUI library's own tables: grid types, grids and windows by number, and the message
// numbers it works with. Only the library's sources include this.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/gui/gui.h"
#include "platform/rt/slot.h"

namespace gui {

// Grid-type properties, in the order of kPropertyNames.
enum Property {
  kPropX,
  kPropY,
  kPropWidth,
  kPropHeight,
  kPropMaxWidth,
  kPropMaxHeight,
  kPropMinWidth,
  kPropMinHeight,
  kPropCan,
  kPropBorder,
  kPropTexture,
  kPropAlign,
  kPropJustify,
  kPropCount
};
inline constexpr std::array<std::string_view, kPropCount> kPropertyNames = {
    "x",         "y",   "width",  "height",  "maxWidth", "maxHeight", "minWidth",
    "minHeight", "can", "border", "texture", "align",    "justify"};

using Properties = std::array<std::optional<int32_t>, kPropCount>;
using Colours = std::array<int32_t, kColourCount>;

// Background 93, drawing 0, lowlight 62, highlight 124, dull 62, accent 120, lowtext 0,
// hightext 124.
inline constexpr Colours kDefaultColours = {93, 0, 62, 124, 62, 120, 0, 124};

struct GridType {
  std::string name;
  SlotFunction gridFunction = nullptr;
  MessageFuncArray func;
  MessageSubArray sub;
  Properties properties;
};

// Whom a grid reports to, as "SetCallback" left it; -1 in v2, v3 or kid passes the reporter's
// own value on.
struct CallbackRecord {
  int32_t grid = 0;
  SlotFunction function = nullptr;
  int32_t v2 = -1;
  int32_t v3 = -1;
  int32_t kid = -1;
  int32_t r1 = 0;
};

// A line of text made into coverage once and kept until the text changes.
struct CachedLine {
  std::string text;
  backend::TextMask mask;
};

struct Grid {
  int32_t type = 0;
  SlotFunction function = nullptr;  // the grid function
  std::string name;
  int32_t window = 0;
  int32_t parent = 0;
  std::vector<int32_t> kids;  // kid number n is kids[n - 1]
  int32_t x = 0;              // relative to the parent, or to the client area for a top grid
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
  Colours colours = kDefaultColours;
  int32_t texture = kTextureNone;
  int32_t border = kBorderNone;
  int32_t align = kAlignMiddleCenter;
  int32_t justify = kJustifyCenter;
  std::string text;
  std::vector<std::string> lines;
  CallbackRecord callback;
  Properties properties;
  std::vector<CachedLine> drawnLines;
};

// Message numbers looked up by name at the library's start; 0 for a name the graphics library
// does not know, which never matches a message.
struct Messages {
  int32_t callback = 0;
  int32_t closeWindow = 0;
  int32_t create = 0;
  int32_t createWindow = 0;
  int32_t getCallback = 0;
  int32_t getGridName = 0;
  int32_t getSmallestSize = 0;
  int32_t getTextString = 0;
  int32_t hideWindow = 0;
  int32_t initialize = 0;
  int32_t redraw = 0;
  int32_t redrawn = 0;
  int32_t resize = 0;
  int32_t selection = 0;
  int32_t setCallback = 0;
  int32_t setColor = 0;
  int32_t setColorExtra = 0;
  int32_t setGridName = 0;
  int32_t setGridProperties = 0;
  int32_t setTextArray = 0;
  int32_t setTextString = 0;
  int32_t setTexture = 0;
  int32_t showWindow = 0;
  int32_t windowClose = 0;
  int32_t windowCreate = 0;
  int32_t windowRedraw = 0;
  int32_t windowRegister = 0;
  int32_t lastMessage = 0;
};

struct Tables {
  std::map<int32_t, GridType> types;
  std::map<int32_t, Grid> grids;
  std::map<int32_t, int32_t> windowGrid;  // window -> the grid registered with it, 0 for none
  Messages messages;
  int32_t labelType = 0;
  bool started = false;
};

Tables& State();

// True when `message` is the known message `number`.
inline bool Is(int32_t message, int32_t number) {
  return number > 0 && message == number;
}

// Writes "<function>() : error ::: <what>".
void Diagnostic(std::string_view function, std::string_view what);

// The record of a GUI grid, or nullptr. Records stay where they are while the library runs,
// but a caller must not keep the pointer across a call out of the library.
Grid* FindGrid(int32_t grid);
// Like FindGrid, with a diagnostic line naming `function` when there is no such grid.
Grid* GridOrDiagnostic(std::string_view function, int32_t grid);

// The GUI grids of a window that have no parent, in creation order.
std::vector<int32_t> TopGridsOf(int32_t window);

// Sends "Redraw" to the grid through its grid function.
void RedrawGrid(int32_t grid);
// Redraws every GUI grid of the window, top grids first and each with its kids.
void RedrawWindow(int32_t window);
// Fills the grid with its background colour and draws its border.
void DrawBackgroundAndBorder(int32_t grid);
// Sends "Redraw" to each kid of the grid.
void RedrawKids(int32_t grid);

}  // namespace gui
