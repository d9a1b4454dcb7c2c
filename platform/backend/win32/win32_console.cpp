// Passes a line on to the runtime's console.
#include "platform/backend/win32/win32_console.h"

#include "platform/rt/runtime.h"

namespace backend::win32 {

void WriteConsoleLine(std::string_view line) {
  ConsoleWriteLine(line);
}

}  // namespace backend::win32
