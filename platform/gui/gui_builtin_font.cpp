#include "platform/gui/gui_builtin_font.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace {

constexpr int32_t kFirst = ' ';
constexpr int32_t kLast = '~';
// Seven rows down to the baseline and two below it for descenders.
constexpr int32_t kGlyphRows = 9;
// A line has one empty row above the glyphs, and one empty column before the first glyph and
// after each.
constexpr int32_t kCellRows = kGlyphRows + 1;
constexpr int32_t kLargestScale = 16;

// Each glyph's rows from the top, '#' drawn and '.' not, separated by spaces; rows left out are
// empty, and every row is as wide as the glyph. Indexed by character code from ' '.
// clang-format off
constexpr std::array<std::string_view, kLast - kFirst + 1> kGlyphs = {
    "...",                                            // space
    "# # # # # . #",                                  // !
    "#.# #.# #.#",                                    // "
    ".#.#. .#.#. ##### .#.#. ##### .#.#. .#.#.",      // #
    "..#.. .#### #.#.. .###. ..#.# ####. ..#..",      // $
    "##... ##..# ...#. ..#.. .#... #..## ...##",      // %
    ".##.. #..#. #.#.. .#... #.#.# #..#. .##.#",      // &
    "# # #",                                          // '
    ".# #. #. #. #. #. .#",                           // (
    "#. .# .# .# .# .# #.",                           // )
    "..... ..#.. #.#.# .###. #.#.# ..#..",            // *
    "..... ..#.. ..#.. ##### ..#.. ..#..",            // +
    ".. .. .. .. .. .# .# #.",                        // ,
    "... ... ... ###",                                // -
    ". . . . . . #",                                  // .
    "....# ...#. ...#. ..#.. .#... .#... #....",      // /
    ".###. #...# #..## #.#.# ##..# #...# .###.",      // 0
    ".#. ##. .#. .#. .#. .#. ###",                    // 1
    ".###. #...# ....# ...#. ..#.. .#... #####",      // 2
    "##### ...#. ..#.. ...#. ....# #...# .###.",      // 3
    "...#. ..##. .#.#. #..#. ##### ...#. ...#.",      // 4
    "##### #.... ####. ....# ....# #...# .###.",      // 5
    "..##. .#... #.... ####. #...# #...# .###.",      // 6
    "##### ....# ...#. ..#.. .#... .#... .#...",      // 7
    ".###. #...# #...# .###. #...# #...# .###.",      // 8
    ".###. #...# #...# .#### ....# ...#. .##..",      // 9
    ". . # . . . #",                                  // :
    ".. .. .# .. .. .# .# #.",                        // ;
    "...# ..#. .#.. #... .#.. ..#. ...#",             // <
    "..... ..... ##### ..... #####",                  // =
    "#... .#.. ..#. ...# ..#. .#.. #...",             // >
    ".###. #...# ....# ...#. ..#.. ..... ..#..",      // ?
    ".###. #...# #.### #.#.# #.### #.... .####",      // @
    ".###. #...# #...# ##### #...# #...# #...#",      // A
    "####. #...# #...# ####. #...# #...# ####.",      // B
    ".###. #...# #.... #.... #.... #...# .###.",      // C
    "####. #...# #...# #...# #...# #...# ####.",      // D
    "##### #.... #.... ####. #.... #.... #####",      // E
    "##### #.... #.... ####. #.... #.... #....",      // F
    ".###. #...# #.... #.### #...# #...# .####",      // G
    "#...# #...# #...# ##### #...# #...# #...#",      // H
    "### .#. .#. .#. .#. .#. ###",                    // I
    "..### ...#. ...#. ...#. ...#. #..#. .##..",      // J
    "#...# #..#. #.#.. ##... #.#.. #..#. #...#",      // K
    "#... #... #... #... #... #... ####",             // L
    "#...# ##.## #.#.# #.#.# #...# #...# #...#",      // M
    "#...# #...# ##..# #.#.# #..## #...# #...#",      // N
    ".###. #...# #...# #...# #...# #...# .###.",      // O
    "####. #...# #...# ####. #.... #.... #....",      // P
    ".###. #...# #...# #...# #.#.# #..#. .##.#",      // Q
    "####. #...# #...# ####. #.#.. #..#. #...#",      // R
    ".###. #...# #.... .###. ....# #...# .###.",      // S
    "##### ..#.. ..#.. ..#.. ..#.. ..#.. ..#..",      // T
    "#...# #...# #...# #...# #...# #...# .###.",      // U
    "#...# #...# #...# #...# #...# .#.#. ..#..",      // V
    "#...# #...# #...# #.#.# #.#.# #.#.# .#.#.",      // W
    "#...# #...# .#.#. ..#.. .#.#. #...# #...#",      // X
    "#...# #...# .#.#. ..#.. ..#.. ..#.. ..#..",      // Y
    "##### ....# ...#. ..#.. .#... #.... #####",      // Z
    "## #. #. #. #. #. ##",                           // [
    "#.... .#... .#... ..#.. ...#. ...#. ....#",      // backslash
    "## .# .# .# .# .# ##",                           // ]
    "..#.. .#.#. #...#",                              // ^
    "..... ..... ..... ..... ..... ..... ..... #####",  // _
    "#. .#",                                          // `
    ".... .... .##. ...# .### #..# .###",             // a
    "#... #... ###. #..# #..# #..# ###.",             // b
    ".... .... .### #... #... #... .###",             // c
    "...# ...# .### #..# #..# #..# .###",             // d
    ".... .... .##. #..# #### #... .###",             // e
    "..## .#.. ###. .#.. .#.. .#.. .#..",             // f
    ".... .... .### #..# #..# #..# .### ...# .##.",   // g
    "#... #... ###. #..# #..# #..# #..#",             // h
    "# . # # # # #",                                  // i
    "..# ... .## ..# ..# ..# ..# ..# ##.",            // j
    "#... #... #..# #.#. ##.. #.#. #..#",             // k
    "#. #. #. #. #. #. .#",                           // l
    "..... ..... ####. #.#.# #.#.# #.#.# #.#.#",      // m
    ".... .... ###. #..# #..# #..# #..#",             // n
    ".... .... .##. #..# #..# #..# .##.",             // o
    ".... .... ###. #..# #..# #..# ###. #... #...",   // p
    ".... .... .### #..# #..# #..# .### ...# ...#",   // q
    ".... .... #.## ##.. #... #... #...",             // r
    ".... .... .### #... .##. ...# ###.",             // s
    ".#. .#. ### .#. .#. .#. ..#",                    // t
    ".... .... #..# #..# #..# #..# .###",             // u
    "..... ..... #...# #...# .#.#. .#.#. ..#..",      // v
    "..... ..... #...# #...# #.#.# #.#.# .#.#.",      // w
    "..... ..... #...# .#.#. ..#.. .#.#. #...#",      // x
    ".... .... #..# #..# #..# #..# .### ...# .##.",   // y
    ".... .... #### ...# ..#. .#.. ####",             // z
    "..# .#. .#. #.. .#. .#. ..#",                    // {
    "# # # # # # #",                                  // |
    "#.. .#. .#. ..# .#. .#. #..",                    // }
    "..... ..... .#... #.#.# ...#.",                  // ~
};
// clang-format on

constexpr int32_t Width(std::string_view glyph) {
  return static_cast<int32_t>(std::min(glyph.find(' '), glyph.size()));
}

// Every glyph has from one to kGlyphRows rows, all of its width, of '#' and '.' alone.
constexpr bool WellFormed(std::string_view glyph) {
  const int32_t width = Width(glyph);
  if (width == 0) return false;
  int32_t rows = 0;
  for (size_t start = 0; start <= glyph.size(); start += static_cast<size_t>(width) + 1) {
    const std::string_view row = glyph.substr(start, static_cast<size_t>(width));
    if (static_cast<int32_t>(row.size()) != width) return false;
    for (char c : row)
      if (c != '#' && c != '.') return false;
    const size_t after = start + static_cast<size_t>(width);
    if (after < glyph.size() && glyph[after] != ' ') return false;
    ++rows;
  }
  return rows <= kGlyphRows;
}

constexpr bool AllWellFormed() {
  for (std::string_view glyph : kGlyphs)
    if (!WellFormed(glyph)) return false;
  return true;
}
static_assert(AllWellFormed(), "a glyph of the built-in font is badly formed");

std::string_view GlyphOf(unsigned char c) {
  if (c < kFirst || c > kLast) c = '?';
  return kGlyphs[static_cast<size_t>(c - kFirst)];
}

// The glyphs of the text: one for each printable ASCII character, '?' for any other character
// (a UTF-8 sequence counts once).
std::vector<std::string_view> GlyphsOf(std::string_view text) {
  std::vector<std::string_view> glyphs;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte & 0xC0) == 0x80) continue;  // inside a UTF-8 sequence
    glyphs.push_back(GlyphOf(byte));
  }
  return glyphs;
}

}  // namespace

namespace gui {

void BuiltinTextLine(std::string_view text, int32_t pixelSize, backend::TextMask& mask) {
  // The whole multiple of the cell height nearest the pixel size, halves up.
  const int32_t nearest =
      (std::min(pixelSize, kLargestScale * kCellRows) + kCellRows / 2) / kCellRows;
  const int32_t scale = std::max<int32_t>(1, nearest);
  const std::vector<std::string_view> glyphs = GlyphsOf(text);
  int32_t columns = 1;
  for (std::string_view glyph : glyphs)
    columns += Width(glyph) + 1;
  mask = backend::TextMask{};
  mask.width = columns * scale;
  mask.height = kCellRows * scale;
  mask.coverage.assign(static_cast<size_t>(mask.width) * static_cast<size_t>(mask.height), 0);

  int32_t left = 1;
  for (std::string_view glyph : glyphs) {
    const int32_t width = Width(glyph);
    for (size_t i = 0; i < glyph.size(); ++i) {
      if (glyph[i] != '#') continue;
      const int32_t row = static_cast<int32_t>(i) / (width + 1);
      const int32_t column = left + static_cast<int32_t>(i) % (width + 1);
      for (int32_t y = (1 + row) * scale; y < (2 + row) * scale; ++y) {
        const size_t at = static_cast<size_t>(y) * static_cast<size_t>(mask.width);
        std::fill_n(mask.coverage.begin() + static_cast<ptrdiff_t>(at) + column * scale, scale,
                    uint8_t{255});
      }
    }
    left += width + 1;
  }
}

}  // namespace gui
