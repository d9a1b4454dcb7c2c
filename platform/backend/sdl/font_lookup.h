// Finding the default sans-serif font file through fontconfig.
#pragma once

#include <string>

namespace backend::sdl {

// The path of an existing font file for label text, or empty when fontconfig knows none.
std::string FindSansFontFile();

}  // namespace backend::sdl
