/*
 * Asks fontconfig for its closest match to a preferred family, then to generic sans-serif if the
 * first gives no regular file.
 */
#include "platform/backend/sdl/font_lookup.h"

#include <fontconfig/fontconfig.h>
#include <sys/stat.h>

namespace backend::sdl {

namespace {

bool IsFile(const char* path) {
  struct stat info;
  return stat(path, &info) == 0 && S_ISREG(info.st_mode);
}

std::string MatchFile(FcConfig* config, const char* name) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name));
  if (pattern == nullptr) return {};
  // FcFontMatch expects both substitutions to have been applied to the pattern.
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  if (match == nullptr) return {};
  std::string path;
  FcChar8* file = nullptr;
  if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file != nullptr &&
      IsFile(reinterpret_cast<const char*>(file))) {
    // The string belongs to `match`, so it is copied before the pattern is destroyed.
    path = reinterpret_cast<const char*>(file);
  }
  FcPatternDestroy(match);
  return path;
}

}  // namespace

std::string FindSansFontFile() {
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (config == nullptr) return {};
  std::string path = MatchFile(config, "DejaVu Sans");
  // Fontconfig matches the nearest font, so the first result may already be another family; this
  // runs only when no usable path came back.
  if (path.empty()) path = MatchFile(config, "sans-serif");
  FcConfigDestroy(config);
  return path;
}

}  // namespace backend::sdl
