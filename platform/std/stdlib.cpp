#include "platform/std/stdlib.h"

namespace {
std::string programName = "GuiProgram";
}

void StdLibraryStart() {}
void StdLibraryClose() {}

int32_t SetProgramName(std::string_view name) {
  programName = std::string(name);
  return 0;
}

const std::string& ProgramName() {
  return programName;
}

// This platform opens no text console window of its own: its console is the standard error
// stream of the process, so there is nothing to hide.
void HideConsole() {}
