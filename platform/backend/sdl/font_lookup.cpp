/*
 * Asks fontconfig for the best match to one family name, then to a generic one, accepting only a
 * file that exists on disk.
 */
#include "platform/backend/sdl/font_lookup.h"

#include <sys/stat.h>

#include "platform/backend/sdl/text_libraries.h"

namespace backend::sdl {

namespace {

bool IsFile(const char* path) {
  struct stat info;
  return stat(path, &info) == 0 && S_ISREG(info.st_mode);
}

std::string MatchFile(const FontconfigCalls& fc, FcConfig* config, const char* name) {
  FcPattern* pattern = fc.nameParse(reinterpret_cast<const FcChar8*>(name));
  if (pattern == nullptr) return {};
  // Both substitutions must come before fontMatch, which relies on the aliases and defaults they
  // add.
  fc.configSubstitute(config, pattern, FcMatchPattern);
  fc.defaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = fc.fontMatch(config, pattern, &result);
  fc.patternDestroy(pattern);
  if (match == nullptr) return {};
  std::string path;
  FcChar8* file = nullptr;
  if (fc.patternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file != nullptr &&
      IsFile(reinterpret_cast<const char*>(file))) {
    // The string belongs to match, so it is copied before patternDestroy.
    path = reinterpret_cast<const char*>(file);
  }
  fc.patternDestroy(match);
  return path;
}

}  // namespace

std::string FindSansFontFile(std::string& error) {
  const FontconfigCalls* fc = LoadFontconfig(error);
  if (fc == nullptr) return {};
  std::string path;
  if (FcConfig* config = fc->initLoadConfigAndFonts(); config != nullptr) {
    path = MatchFile(*fc, config, "DejaVu Sans");
    // Fontconfig answers with its nearest font, so the first call may already give another family;
    // this runs only if that gave no file.
    if (path.empty()) path = MatchFile(*fc, config, "sans-serif");
    fc->configDestroy(config);
  }
  // A null config ends here too, path still being empty.
  if (path.empty()) error = "fontconfig found none; install fonts-dejavu-core";
  return path;
}

}  // namespace backend::sdl
