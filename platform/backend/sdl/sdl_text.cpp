// Lines of label text as coverage masks, rendered with SDL_ttf. The font is looked up and
// opened on first use, not at start, so that a cold fontconfig cache does not delay the first
// picture.
#include <SDL_ttf.h>

#include <cstddef>
#include <map>
#include <mutex>
#include <string>

#include "platform/backend/backend.h"
#include "platform/backend/sdl/font_lookup.h"
#include "platform/backend/sdl/sdl_context.h"
#include "platform/rt/runtime.h"

namespace backend::sdl {

namespace {

struct TextTable {
  std::mutex mutex;  // taken before the SDL lock
  bool looked = false;
  std::string fontFile;  // empty: there is none
  bool ttfStarted = false;
  std::map<int32_t, TTF_Font*> fonts;  // by pixel size; the SDL lock guards them
};

TextTable& Text() {
  static TextTable* const table = new TextTable;
  return *table;
}

// The font file, found once; without one, says so once.
const std::string& FontFile(TextTable& text) {
  if (!text.looked) {
    text.looked = true;
    text.fontFile = FindSansFontFile();
    if (text.fontFile.empty()) {
      ConsoleWriteLine(
          "Tavorin: no font for label text (fontconfig found none; install "
          "fonts-dejavu-core)");
    }
  }
  return text.fontFile;
}

// The font at that pixel size; the SDL lock is held.
TTF_Font* FontLocked(TextTable& text, int32_t pixelSize) {
  if (!text.ttfStarted) {
    if (TTF_Init() != 0) return nullptr;
    text.ttfStarted = true;
  }
  const auto it = text.fonts.find(pixelSize);
  if (it != text.fonts.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(text.fontFile.c_str(), pixelSize);
  if (font != nullptr) text.fonts.emplace(pixelSize, font);
  return font;
}

}  // namespace

void CloseFontsLocked() {
  TextTable& text = Text();
  for (auto& [size, font] : text.fonts)
    TTF_CloseFont(font);
  text.fonts.clear();
  if (text.ttfStarted) TTF_Quit();
  text.ttfStarted = false;
}

}  // namespace backend::sdl

namespace backend {

bool RenderTextLine(std::string_view text, int32_t pixelSize, TextMask& mask) {
  mask = TextMask{};
  if (text.empty()) return true;
  if (pixelSize <= 0) return false;

  sdl::TextTable& table = sdl::Text();
  std::lock_guard textLock(table.mutex);
  if (sdl::FontFile(table).empty()) return false;

  sdl::SdlContext& context = sdl::Context();
  std::lock_guard sdlLock(context.sdlMutex);
  TTF_Font* font = sdl::FontLocked(table, pixelSize);
  if (font == nullptr) return false;
  // White on transparent: the alpha channel is the coverage.
  const std::string line(text);
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
  if (rendered == nullptr) return false;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (argb == nullptr) return false;

  mask.width = argb->w;
  mask.height = argb->h;
  mask.coverage.resize(static_cast<size_t>(argb->w) * static_cast<size_t>(argb->h));
  for (int y = 0; y < argb->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                        static_cast<ptrdiff_t>(y) * argb->pitch);
    for (int x = 0; x < argb->w; ++x) {
      mask.coverage[static_cast<size_t>(y) * static_cast<size_t>(argb->w) +
                    static_cast<size_t>(x)] = static_cast<uint8_t>(row[x] >> 24);
    }
  }
  SDL_FreeSurface(argb);
  return true;
}

}  // namespace backend
