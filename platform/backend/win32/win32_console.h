// The platform's console line, for backend files that include <windows.h> and so cannot
// include platform/rt/runtime.h (see win32_process.h).
#pragma once

#include <string_view>

namespace backend::win32 {

void WriteConsoleLine(std::string_view line);
// RtShortOfMemory and RtMemoryEnough.
void WriteShortOfMemory(std::string_view line);
void MemoryEnough();

}  // namespace backend::win32
