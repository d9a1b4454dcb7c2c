#include "platform/backend/sdl/text_libraries.h"

#include <dlfcn.h>

namespace backend::sdl {

namespace {

// The libraries by their sonames, the names their ABI is known by, as SDL loads its own.
constexpr const char* kTtfLibrary = "libSDL2_ttf-2.0.so.0";
constexpr const char* kFontconfigLibrary = "libfontconfig.so.1";

template <typename Calls>
struct Loaded {
  bool ok = false;
  Calls calls;
  std::string error;
};

std::string LastLoaderError() {
  const char* said = dlerror();
  return said != nullptr ? said : "unknown reason";
}

// Looks up one call; the name of the first one missing is kept in `missing`.
template <typename Call>
void Resolve(void* library, const char* name, Call& call, std::string& missing) {
  call = reinterpret_cast<Call>(dlsym(library, name));
  if (call == nullptr && missing.empty()) missing = name;
}

template <typename Calls, typename ResolveAll>
Loaded<Calls>* Load(const char* soname, ResolveAll resolveAll) {
  auto* loaded = new Loaded<Calls>;
  void* library = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    loaded->error = "cannot load the text library " + LastLoaderError();
    return loaded;
  }
  std::string missing;
  resolveAll(library, loaded->calls, missing);
  if (!missing.empty()) {
    loaded->error =
        "cannot load the text library " + std::string(soname) + ": it has no " + missing;
    loaded->calls = Calls{};
    dlclose(library);
    return loaded;
  }
  loaded->ok = true;
  return loaded;
}

void ResolveTtf(void* library, TtfCalls& calls, std::string& missing) {
  Resolve(library, "TTF_Init", calls.init, missing);
  Resolve(library, "TTF_Quit", calls.quit, missing);
  Resolve(library, "TTF_OpenFont", calls.openFont, missing);
  Resolve(library, "TTF_CloseFont", calls.closeFont, missing);
  Resolve(library, "TTF_RenderUTF8_Blended", calls.renderUtf8Blended, missing);
}

void ResolveFontconfig(void* library, FontconfigCalls& calls, std::string& missing) {
  Resolve(library, "FcInitLoadConfigAndFonts", calls.initLoadConfigAndFonts, missing);
  Resolve(library, "FcConfigDestroy", calls.configDestroy, missing);
  Resolve(library, "FcNameParse", calls.nameParse, missing);
  Resolve(library, "FcConfigSubstitute", calls.configSubstitute, missing);
  Resolve(library, "FcDefaultSubstitute", calls.defaultSubstitute, missing);
  Resolve(library, "FcFontMatch", calls.fontMatch, missing);
  Resolve(library, "FcPatternDestroy", calls.patternDestroy, missing);
  Resolve(library, "FcPatternGetString", calls.patternGetString, missing);
}

template <typename Calls>
const Calls* Answer(const Loaded<Calls>& loaded, std::string& error) {
  if (loaded.ok) return &loaded.calls;
  error = loaded.error;
  return nullptr;
}

}  // namespace

// Each is loaded once, by whichever thread asks first, and deliberately never released: a
// library with threads and caches of its own is not safely unloaded.
const TtfCalls* LoadTtf(std::string& error) {
  static const Loaded<TtfCalls>* const loaded = Load<TtfCalls>(kTtfLibrary, ResolveTtf);
  return Answer(*loaded, error);
}

const FontconfigCalls* LoadFontconfig(std::string& error) {
  static const Loaded<FontconfigCalls>* const loaded =
      Load<FontconfigCalls>(kFontconfigLibrary, ResolveFontconfig);
  return Answer(*loaded, error);
}

}  // namespace backend::sdl
