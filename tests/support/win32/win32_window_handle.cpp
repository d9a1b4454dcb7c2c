/*
 * Reads the handle from the key's record, which may itself hold null.
 */
#include "tests/support/win32/win32_window_handle.h"

namespace backend::win32 {

HWND WindowHandle(int32_t key) {
  const WindowRecord* record = FindWindowRecord(Context(), key);
  return record == nullptr ? nullptr : record->hwnd;
}

}  // namespace backend::win32
