// Default message functions for a grid's name, colours, texture and property lines.
#include <vector>

#include "platform/gui/gui_messages.h"
#include "platform/gui/gui_tables.h"

namespace {

// Sets four colour slots from v0..v3; -1 keeps a colour.
int32_t SetFourColours(const char* function, int32_t grid, int32_t first, const Slot& v0,
                       const Slot& v1, const Slot& v2, const Slot& v3) {
  // `first` picks a run of four neighbouring entries of GuiColour, so the order of that enum is
  // part of the meaning of v0..v3.
  gui::Grid* record = gui::GridOrDiagnostic(function, grid);
  if (record == nullptr) return 1;
  const int32_t values[] = {v0.number, v1.number, v2.number, v3.number};
  for (int32_t i = 0; i < 4; ++i) {
    // With `first` at kColourDull (4), v0..v3 go to entries 4 to 7. The -1 test is made per slot,
    // so a single colour can be changed by passing -1 in the other three.
    if (values[i] != -1) record->colours[static_cast<size_t>(first + i)] = values[i];
  }
  return 0;
}

}  // namespace

int32_t GuiSetGridProperties(Slot& grid, Slot& message, Slot& v0, Slot& v1, Slot& v2, Slot& v3,
                             Slot& r0, Slot& r1) {
  const gui::Grid* record = gui::GridOrDiagnostic("GuiSetGridProperties", grid.number);
  if (record == nullptr) return 1;
  // -1 in v0 stands for the grid and all below it. It is sent on unchanged, so a kid that also
  // uses this function passes it to its own kids in turn.
  if (v0.number == -1) {
    const std::vector<int32_t> kids = record->kids;  // the kids may change the tables
    // Going through a message instead of a direct call lets each kid's own function answer.
    // `record` is not used after the loop, since the kids may have changed the tables.
    for (int32_t kid : kids)
      GuiSendMessage(kid, message, v0, v1, v2, v3, 0, r1);
  }
  // This platform holds no property lines, so there is nothing more to apply.
  return 0;
}

int32_t GuiSetGridName(Slot& grid, Slot& message, Slot& v0, Slot& v1, Slot& v2, Slot& v3, Slot& r0,
                       Slot& r1) {
  gui::Grid* record = gui::GridOrDiagnostic("GuiSetGridName", grid.number);
  if (record == nullptr) return 1;
  // Only the slot's text is taken. The name is stored as given, with no check for an empty one or
  // one already in use.
  record->name = r1.text;
  return 0;
}

int32_t GuiGetGridName(Slot& grid, Slot& message, Slot& v0, Slot& v1, Slot& v2, Slot& v3, Slot& r0,
                       Slot& r1) {
  const gui::Grid* record = gui::GridOrDiagnostic("GuiGetGridName", grid.number);
  if (record == nullptr) return 1;
  // Replaces just the text of the slot; its number and other parts stay as the caller had them.
  r1.text = record->name;
  return 0;
}

int32_t GuiSetColor(Slot& grid, Slot& message, Slot& v0, Slot& v1, Slot& v2, Slot& v3, Slot& r0,
                    Slot& r1) {
  // Covers background, drawing, lowlight and highlight; GuiSetColorExtra covers the other four.
  // Neither redraws, so new colours show at the next drawing.
  return SetFourColours("GuiSetColor", grid.number, kColourBackground, v0, v1, v2, v3);
}

int32_t GuiSetColorExtra(Slot& grid, Slot& message, Slot& v0, Slot& v1, Slot& v2, Slot& v3,
                         Slot& r0, Slot& r1) {
  return SetFourColours("GuiSetColorExtra", grid.number, kColourDull, v0, v1, v2, v3);
}

int32_t GuiSetTexture(Slot& grid, Slot& message, Slot& v0, Slot& v1, Slot& v2, Slot& v3, Slot& r0,
                      Slot& r1) {
  gui::Grid* record = gui::GridOrDiagnostic("GuiSetTexture", grid.number);
  if (record == nullptr) return 1;
  // Replaces the texture the type gave at creation, for this grid only. As with the colours, no
  // redraw follows, unlike after GuiSetTextString.
  record->texture = v0.number;
  return 0;
}
