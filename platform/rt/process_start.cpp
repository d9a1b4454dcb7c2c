// The process start: hands the process to WinMain as the desktop's own start-up would, with
// no instance handle of note, the command line after the program's name and show command 10.
#include <string>

#include "platform/rt/runtime.h"

namespace {
constexpr int32_t kShowDefault = 10;
}

int main(int argc, char** argv) {
  std::string commandLine;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) commandLine += ' ';
    commandLine += argv[i];
  }
  static int moduleMarker;
  return WinMain(&moduleMarker, nullptr, commandLine, kShowDefault);
}
