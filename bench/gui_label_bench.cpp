// The text label drawing itself with its text, after the first draw has loaded the font: the
// game-over label's size and texts, one line and two.
#include <benchmark/benchmark.h>

#include "platform/gfx/gfx.h"
#include "platform/gui/gui.h"
#include "platform/rt/array.h"
#include "tests/support/platform_fixture.h"

namespace {

int32_t Msg(const char* name) {
  int32_t number = 0;
  GfxMessageNameToNumber(name, number);
  return number;
}

// A shown window with one 296 x 68 label, drawn once already.
int32_t LabelOnce() {
  static int32_t label = 0;
  if (label != 0) return label;
  StartPlatformOnce();
  Slot window, create = Msg("WindowCreate"), x = 322, y = 282, w = 308, h = 80, type = 0, display;
  GuiWindow(window, create, x, y, w, h, type, display);
  Slot grid, labelCreate = Msg("Create"), lx = 4, ly = 4, lw = 296, lh = 68, r0 = window.number,
             parent = 0;
  GuiLabel(grid, labelCreate, lx, ly, lw, lh, r0, parent);
  label = grid.number;
  GuiSendMessage(label, Msg("ShowWindow"), 0, 0, 0, 0, 0, 0);
  return label;
}

void BM_LabelOneLine(benchmark::State& state) {
  const int32_t label = LabelOnce();
  GuiSendMessage(label, Msg("SetTextArray"), 0, 0, 0, 0, 0, Slot());
  GuiSendMessage(label, Msg("SetTextString"), 0, 0, 0, 0, 0, "White wins with Five-in-a-row.");
  const int32_t redraw = Msg("Redraw");
  for (auto _ : state)
    GuiSendMessage(label, redraw, 0, 0, 0, 0, 0, 0);
}
BENCHMARK(BM_LabelOneLine)->Unit(benchmark::kMicrosecond);

void BM_LabelTwoLines(benchmark::State& state) {
  const int32_t label = LabelOnce();
  StringArray lines;
  DimArray(lines, 1);
  lines[0] = "No Five-in-a-row possible.";
  lines[1] = "Game is a draw.";
  GuiSendMessage(label, Msg("SetTextString"), 0, 0, 0, 0, 0, "");
  GuiSendMessage(label, Msg("SetTextArray"), 0, 0, 0, 0, 0, lines);
  const int32_t redraw = Msg("Redraw");
  for (auto _ : state)
    GuiSendMessage(label, redraw, 0, 0, 0, 0, 0, 0);
}
BENCHMARK(BM_LabelTwoLines)->Unit(benchmark::kMicrosecond);

}  // namespace
