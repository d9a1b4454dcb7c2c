// The graphics library's own tables, shared by its source files and, to look into them, by the
// tests' support code; by nothing else.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/gfx/raster.h"
#include "platform/rt/slot.h"

namespace gfx {

// A neutral light grey: the colour of new client areas and image bitmaps.
inline constexpr uint32_t kLightGrey = 0xFFC0C0C0u;

struct Window {
  bool open = false;
  SlotFunction function = nullptr;
  int32_t width = 0;  // the client area
  int32_t height = 0;
  // The top left part of the client area that has pixels: at most the desktop's size, so that
  // a window far larger than any screen costs no more than one. Beyond it nothing is drawn.
  int32_t keptWidth = 0;
  int32_t keptHeight = 0;
  std::vector<uint32_t> pixels;  // keptWidth * keptHeight, rows top to bottom
};

struct ScaledBox {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
};

struct Grid {
  bool used = false;
  int32_t type = 0;
  int32_t window = 0;
  int32_t parent = 0;
  int32_t x = 0;  // in the window's client area
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
  SlotFunction function = nullptr;
  int32_t imageBuffer = 0;  // the Image grid that keeps a copy of this grid's picture
  // An Image grid's own picture, width * height. Empty while the grid has none of its own: then
  // its picture is the window pixels under the grid `mirroredOn`, or else all light grey (see
  // image_mirror.h).
  std::vector<uint32_t> bitmap;
  int32_t mirroredOn = 0;
  bool boxMapped = false;  // false: scaled coordinates are pixel coordinates
  ScaledBox box;
  double drawX = 0;
  double drawY = 0;
};

struct Message {
  int32_t window = 0;
  int32_t message = 0;
  int32_t v0 = 0;
  int32_t v1 = 0;
  int32_t v2 = 0;
  int32_t v3 = 0;
  int32_t r0 = 0;
  int32_t r1 = 0;
};

// Names numbered by registration; the index is the number.
struct NameTable {
  std::vector<std::string> names;
  std::map<std::string, int32_t> numbers;
};

struct Tables {
  bool started = false;
  int32_t error = 0;
  NameTable messages;           // exact names; number 0 is never a message
  NameTable cursors;            // lower-case names from 0
  NameTable icons;              // lower-case names from 0
  NameTable gridTypes;          // exact names from 0
  std::vector<Window> windows;  // index 0 unused
  std::vector<Grid> grids;      // index 0 unused
  int32_t keptImages = 0;       // Image grids kept as window pixels (see image_mirror.h)
  std::deque<Message> queue;
  int32_t cursor = 0;
  bool textFailureSaid = false;  // the console line about text that cannot be drawn
};

Tables& State();

// Sets the error number and hands back -1, the failure result of every operation.
int32_t Fail(int32_t error);

// Whether a window or grid of that size may be made: each side 1 .. backend::kLargestSide.
bool SizeAllowed(int32_t width, int32_t height);

// The open window or used grid of that number, or null (and the error number set).
Window* FindWindow(int32_t window);
Grid* FindGrid(int32_t grid);

// Registers a name with the next number, or hands back the number it already has.
int32_t Register(NameTable& table, const std::string& name);
// The number of a registered name, or -1.
int32_t Lookup(const NameTable& table, const std::string& name);

std::string LowerCase(std::string_view name);

// The library's start-up names.
void RegisterStartNames();

// A canvas over the window's kept pixels, clipped to `clip` (client coordinates).
raster::Canvas WindowCanvas(Window& window, const raster::Rect& clip);

// Gives the window a client area of the new size, and its kept pixels the part of it they
// cover: content kept at the top left, new area light grey; then presents the whole window.
// Without the memory for them the kept pixels stay as they were, one console line says so, and
// the result is false.
bool ResizeClientBuffer(int32_t number, int32_t width, int32_t height);
// Hands the window's whole client buffer, or one rectangle of it, to the desktop.
void PresentWindow(int32_t number, const raster::Rect& dirty);
void PresentWholeWindow(int32_t number);

// Turns the desktop's waiting events into queued messages, without blocking.
void TakeWaitingEvents();

}  // namespace gfx
