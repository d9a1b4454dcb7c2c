// The window handle behind a backend key, for tests that talk to the window directly.
#pragma once

#include <cstdint>

#include "platform/backend/win32/win32_context.h"

namespace backend::win32 {

// Null when no window has the key.
HWND WindowHandle(int32_t key);

}  // namespace backend::win32
