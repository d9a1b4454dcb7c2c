// Lines of text through the desktop's font service, and the one console line when it cannot
// draw them.
#include <algorithm>
#include <string>

#include "platform/backend/backend.h"
#include "platform/gfx/gfx_tables.h"
#include "platform/gfx/gfx_toolkit.h"
#include "platform/rt/runtime.h"

namespace {

// A line with a letter, digit or mark in it that comes back without a single covered pixel was
// not drawn: a font file damaged in place opens and draws nothing.
bool DrawnBlank(std::string_view text, const backend::TextMask& mask) {
  const bool visible =
      std::any_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < 0x7F; });
  return visible && std::all_of(mask.coverage.begin(), mask.coverage.end(),
                                [](uint8_t coverage) { return coverage == 0; });
}

}  // namespace

bool GfxTextLine(std::string_view text, int32_t pixelSize, backend::TextMask& mask) {
  mask = {};
  gfx::Tables& t = gfx::State();
  if (!t.started || pixelSize < 1) return false;
  std::string error;
  bool drawn = backend::RenderTextLine(text, pixelSize, mask, error);
  if (drawn && DrawnBlank(text, mask)) {
    drawn = false;
    error = "the font draws nothing; its file may be damaged";
  }
  if (drawn) return true;
  mask = {};
  if (!t.textFailureSaid) {
    t.textFailureSaid = true;
    ConsoleWriteLine("Tavorin: no font for label text (" + error + ")");
  }
  return false;
}
