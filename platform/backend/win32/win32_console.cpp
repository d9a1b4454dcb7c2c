// Passes lines on to the runtime's console.
#include "platform/backend/win32/win32_console.h"

#include "platform/rt/runtime.h"

namespace backend::win32 {

void WriteConsoleLine(std::string_view line) {
  ConsoleWriteLine(line);
}

void WriteShortOfMemory(std::string_view line) {
  RtShortOfMemory(line);
}

void MemoryEnough() {
  RtMemoryEnough();
}

}  // namespace backend::win32
