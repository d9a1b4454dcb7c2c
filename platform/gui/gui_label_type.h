// The platform's text label: the grid type "GuiLabel" and how a label draws itself.
#pragma once

#include <cstdint>

namespace gui {

// Registers the grid type "GuiLabel" and keeps its number in the tables.
void RegisterLabelType();
// Draws the label: background, border, then its text string and text lines centred.
void DrawLabel(int32_t grid);

}  // namespace gui
