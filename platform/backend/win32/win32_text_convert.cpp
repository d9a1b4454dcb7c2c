// UTF-8 to UTF-16 through the desktop's own converter.
#include "platform/backend/win32/win32_text_convert.h"

#include <limits>

#include "platform/backend/win32/win32_context.h"

namespace backend::win32 {

// Converts in two passes, one that measures and one that fills a string of exactly that length;
// empty input, input longer than an int can count and a failed measurement all yield an empty
// string.
std::wstring Utf8ToWide(std::string_view text) {
  if (text.empty() || text.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
    return std::wstring();
  }
  const int length = static_cast<int>(text.size());
  // The length is passed explicitly, so the text needs no terminator and none is counted in the
  // result.
  const int wide = MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
  if (wide <= 0) return std::wstring();
  std::wstring result(static_cast<size_t>(wide), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), length, result.data(), wide);
  return result;
}

}  // namespace backend::win32
