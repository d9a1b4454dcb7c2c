// The message names known from the library's start.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace gfx {

inline constexpr size_t kStartMessageCount = 317;

// Sorted without regard to case; the name at index i gets the number i + 1.
const std::array<std::string_view, kStartMessageCount>& StartMessageNames();

}  // namespace gfx
