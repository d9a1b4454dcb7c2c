// The eight-slot calling shape of window functions, grid functions, callbacks and message
// functions. A slot carries a 32-bit number, or, where the design passes one through a
// slot, a text, a list of text lines or a function address, each in a type that holds it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/rt/array.h"
#include "platform/rt/checked_int.h"

struct Slot;

using SlotFunction = int32_t (*)(Slot& grid, Slot& message, Slot& v0, Slot& v1, Slot& v2, Slot& v3,
                                 Slot& r0, Slot& r1);

struct Slot {
  int32_t number = 0;
  std::string text;
  std::vector<std::string> lines;
  SlotFunction function = nullptr;

  Slot() = default;
  Slot(int32_t n) : number(n) {}
  Slot(Int32 n) : number(n) {}
  Slot(const char* t) : text(t) {}
  Slot(std::string t) : text(std::move(t)) {}
  Slot(SlotFunction f) : function(f) {}
  Slot(const StringArray& array) : lines(array.Cells()) {}

  operator int32_t() const { return number; }

  // Empties the slot: number 0, no text, no lines, no function.
  void Clear() { *this = Slot(); }
};
