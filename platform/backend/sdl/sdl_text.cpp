// Lines of label text as coverage masks, rendered with SDL_ttf. The text libraries are loaded
// and the font is looked up and opened on first use, not at start, so that neither they nor a
// cold fontconfig cache delay the first picture.
#include <cstddef>
#include <map>
#include <mutex>
#include <string>

#include "platform/backend/backend.h"
#include "platform/backend/sdl/font_lookup.h"
#include "platform/backend/sdl/sdl_context.h"
#include "platform/backend/sdl/text_libraries.h"
#include "platform/rt/runtime.h"

namespace backend::sdl {

namespace {

struct TextTable {
  std::mutex mutex;  // taken before the SDL lock
  bool looked = false;
  const TtfCalls* ttf = nullptr;
  std::string fontFile;
  std::string failure;  // why there is no font; empty when there is one
  bool ttfStarted = false;
  std::map<int32_t, TTF_Font*> fonts;  // by pixel size; the SDL lock guards them
};

TextTable& Text() {
  static TextTable* const table = new TextTable;
  return *table;
}

// What loading the text libraries, fontconfig's configuration and a font takes of the address
// space, with room to spare (about 5 MiB here). Fontconfig crashes, and writes lines of its
// own, when its small allocations fail.
constexpr size_t kTextRoom = size_t{8} << 20;

// SDL_ttf and the font file, found once; false (and why) when either cannot be had.
bool HaveFont(TextTable& text, std::string& error) {
  if (!text.looked) {
    text.looked = true;
    if (!RtRoomFor(kTextRoom)) {
      text.failure = "not enough memory for the text libraries";
    } else {
      text.ttf = LoadTtf(text.failure);
      if (text.ttf != nullptr) text.fontFile = FindSansFontFile(text.failure);
    }
  }
  if (text.fontFile.empty()) error = text.failure;
  return !text.fontFile.empty();
}

// The font at that pixel size; the SDL lock is held.
TTF_Font* FontLocked(TextTable& text, int32_t pixelSize, std::string& error) {
  if (!text.ttfStarted) {
    if (text.ttf->init() != 0) {
      error = std::string("SDL_ttf cannot start: ") + SDL_GetError();
      return nullptr;
    }
    text.ttfStarted = true;
  }
  const auto it = text.fonts.find(pixelSize);
  if (it != text.fonts.end()) return it->second;
  TTF_Font* font = text.ttf->openFont(text.fontFile.c_str(), pixelSize);
  if (font == nullptr) {
    error = "cannot open " + text.fontFile + ": " + SDL_GetError();
    return nullptr;
  }
  text.fonts.emplace(pixelSize, font);
  return font;
}

}  // namespace

void CloseFontsLocked() {
  TextTable& text = Text();
  for (auto& [size, font] : text.fonts)
    text.ttf->closeFont(font);
  text.fonts.clear();
  if (text.ttfStarted) text.ttf->quit();
  text.ttfStarted = false;
}

}  // namespace backend::sdl

namespace backend {

bool RenderTextLine(std::string_view text, int32_t pixelSize, TextMask& mask, std::string& error) {
  mask = TextMask{};
  if (text.empty()) return true;
  if (pixelSize <= 0) {
    error = "no text at a size of " + std::to_string(pixelSize) + " pixels";
    return false;
  }

  sdl::TextTable& table = sdl::Text();
  std::lock_guard textLock(table.mutex);
  if (!sdl::HaveFont(table, error)) return false;

  sdl::SdlContext& context = sdl::Context();
  std::lock_guard sdlLock(context.sdlMutex);
  TTF_Font* font = sdl::FontLocked(table, pixelSize, error);
  if (font == nullptr) return false;
  // White on transparent: the alpha channel is the coverage.
  const std::string line(text);
  SDL_Surface* rendered =
      table.ttf->renderUtf8Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
  SDL_Surface* argb = rendered != nullptr
                          ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0)
                          : nullptr;
  if (rendered != nullptr) SDL_FreeSurface(rendered);
  if (argb == nullptr) {
    error = std::string("cannot draw the text: ") + SDL_GetError();
    return false;
  }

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
