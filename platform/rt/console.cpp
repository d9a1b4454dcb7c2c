#include <cstdio>

#include "platform/rt/runtime.h"

// Sends the bytes by length, so the view needs no terminator.
void ConsoleWriteLine(std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
}
