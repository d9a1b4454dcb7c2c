// The end of the process: the libraries close in the reverse order of their start.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "platform/rt/runtime.h"

namespace {

std::vector<void (*)()>& CloseDowns() {
  static std::vector<void (*)()> closeDowns;
  return closeDowns;
}

}  // namespace

void RtAtQuit(void (*close)()) {
  CloseDowns().push_back(close);
}

void RtCloseLibraries() {
  // Taken out first, so that a failure inside a close-down cannot run it twice.
  std::vector<void (*)()> closeDowns;
  closeDowns.swap(CloseDowns());
  for (auto it = closeDowns.rbegin(); it != closeDowns.rend(); ++it)
    (*it)();
}

void RtEndWithLine(std::string_view line, int32_t status) {
  // Never unlocked: a second failing thread waits here until the first has ended the process.
  static std::mutex ending;
  ending.lock();
  ConsoleWriteLine(line);
  std::_Exit(status);
}

void QuitProgram(int32_t status) {
  RtCloseLibraries();
  std::fflush(nullptr);
  std::exit(status);
}

double FloorDouble(double value) {
  return std::floor(value);
}
