// The text stack, SDL_ttf (with FreeType and HarfBuzz behind it) and fontconfig, loaded when the
// first line of text is asked for instead of before main: a game draws no text until it ends,
// and without these libraries it still plays. Their headers give the calls' types.
#pragma once

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <string>

namespace backend::sdl {

struct TtfCalls {
  decltype(&TTF_Init) init = nullptr;
  decltype(&TTF_Quit) quit = nullptr;
  decltype(&TTF_OpenFont) openFont = nullptr;
  decltype(&TTF_CloseFont) closeFont = nullptr;
  decltype(&TTF_RenderUTF8_Blended) renderUtf8Blended = nullptr;
};

struct FontconfigCalls {
  decltype(&FcInitLoadConfigAndFonts) initLoadConfigAndFonts = nullptr;
  decltype(&FcConfigDestroy) configDestroy = nullptr;
  decltype(&FcNameParse) nameParse = nullptr;
  decltype(&FcConfigSubstitute) configSubstitute = nullptr;
  decltype(&FcDefaultSubstitute) defaultSubstitute = nullptr;
  decltype(&FcFontMatch) fontMatch = nullptr;
  decltype(&FcPatternDestroy) patternDestroy = nullptr;
  decltype(&FcPatternGetString) patternGetString = nullptr;
};

// The library's calls, loaded by the first call and kept to the end of the process; null when
// it cannot be loaded, and then `error` says why. Every later call gives the same answer.
const TtfCalls* LoadTtf(std::string& error);
const FontconfigCalls* LoadFontconfig(std::string& error);

}  // namespace backend::sdl
