// How a label draws itself: background and border, then its text string and its text lines,
// each line centred across the label and the block of lines centred from top to bottom, and
// last its report "Redrawn".
#include <string>
#include <vector>

#include "platform/gfx/gfx_toolkit.h"
#include "platform/gui/gui.h"
#include "platform/gui/gui_builtin_font.h"
#include "platform/gui/gui_label_type.h"
#include "platform/gui/gui_tables.h"

namespace {

constexpr int32_t kTextPixelSize = 15;

// The lines the label shows: its text string when not empty, then its text lines.
std::vector<std::string> ShownLines(const gui::Grid& label) {
  std::vector<std::string> shown;
  if (!label.text.empty()) shown.push_back(label.text);
  shown.insert(shown.end(), label.lines.begin(), label.lines.end());
  return shown;
}

// The coverage of one line; an empty line still takes the height of a line.
bool MakeLine(const std::string& text, bool builtin, backend::TextMask& mask) {
  const std::string& shown = text.empty() ? std::string(" ") : text;
  if (builtin) {
    gui::BuiltinTextLine(shown, kTextPixelSize, mask);
  } else if (!GfxTextLine(shown, kTextPixelSize, mask)) {
    return false;
  }
  if (text.empty()) mask.coverage.assign(mask.coverage.size(), 0);
  return true;
}

// Makes the coverage of each line, keeping what was made for the same text before. When the
// desktop cannot draw one of them, all are drawn in the platform's own font, so that the text
// shows whatever the desktop's fonts.
void MakeLines(std::vector<gui::CachedLine>& cache, const std::vector<std::string>& shown) {
  if (cache.size() == shown.size()) {
    bool same = true;
    for (size_t i = 0; i < shown.size() && same; ++i)
      same = cache[i].text == shown[i];
    if (same) return;
  }
  std::vector<gui::CachedLine> made(shown.size());
  bool desktop = true;
  for (size_t i = 0; i < shown.size() && desktop; ++i) {
    made[i].text = shown[i];
    desktop = MakeLine(shown[i], false, made[i].mask);
  }
  for (size_t i = 0; i < shown.size() && !desktop; ++i) {
    made[i].text = shown[i];
    MakeLine(shown[i], true, made[i].mask);
  }
  cache = std::move(made);
}

void DrawText(int32_t grid) {
  gui::Grid* record = gui::FindGrid(grid);
  GridGeometry geometry;
  if (record == nullptr || GfxGridGeometry(grid, geometry) != 0) return;
  const std::vector<std::string> shown = ShownLines(*record);
  if (shown.empty()) return;
  MakeLines(record->drawnLines, shown);

  int64_t blockHeight = 0;
  for (const gui::CachedLine& line : record->drawnLines)
    blockHeight += line.mask.height;
  int64_t y = (int64_t{geometry.height} - blockHeight) / 2;
  const int32_t colour = record->colours[kColourLowtext];
  for (const gui::CachedLine& line : record->drawnLines) {
    const int64_t x = (int64_t{geometry.width} - line.mask.width) / 2;
    GfxBlendMask(grid, colour, static_cast<int32_t>(x), static_cast<int32_t>(y), line.mask);
    y += line.mask.height;
  }
}

}  // namespace

namespace gui {

void DrawLabel(int32_t grid) {
  if (FindGrid(grid) == nullptr) return;
  DrawBackgroundAndBorder(grid);
  DrawText(grid);
  RedrawKids(grid);
  Slot reporter = grid;
  Slot redrawn = State().messages.redrawn;
  Slot v0, v1, v2, v3, r0, r1;
  GuiCallback(reporter, redrawn, v0, v1, v2, v3, r0, r1);
}

}  // namespace gui
