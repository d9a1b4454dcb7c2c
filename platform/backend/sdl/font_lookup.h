// Finding the default sans-serif font file through fontconfig.
#pragma once

#include <string>

namespace backend::sdl {

// The path of an existing font file for label text; empty when there is none, and then `error`
// says why.
std::string FindSansFontFile(std::string& error);

}  // namespace backend::sdl
