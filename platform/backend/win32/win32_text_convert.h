// Text between our UTF-8 and the desktop's UTF-16.
#pragma once

#include <string>
#include <string_view>

namespace backend::win32 {

// Invalid UTF-8 becomes U+FFFD rather than being dropped.
std::wstring Utf8ToWide(std::string_view text);

}  // namespace backend::win32
