// The platform's own small bitmap font for printable ASCII, for when the desktop cannot draw
// text: the label shows its text all the same.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/backend/backend.h"

namespace gui {

// One line of text as coverage (0 or 255), the glyphs scaled by a whole number to about
// `pixelSize` pixels a line. A character outside printable ASCII shows as '?'.
void BuiltinTextLine(std::string_view text, int32_t pixelSize, backend::TextMask& mask);

}  // namespace gui
