// The process start of the Windows build. The program is linked as a GUI program (no console
// window); the C start-up calls main, which hands the process to the program's WinMain as the
// desktop's own start-up would: the module's instance, no previous instance, the command line
// after the program's name and the show command of the start-up information (10 when none was
// given). Its result is the exit status.
#include <new>

#include "platform/backend/win32/win32_process.h"
#include "platform/rt/runtime.h"

int main() {
  RtEndOnUncaughtMemoryFailure();
  try {
    const backend::win32::ProcessStart start = backend::win32::ReadProcessStart();
    return WinMain(start.instance, nullptr, start.commandLine, start.showCommand);
  } catch (const std::bad_alloc&) {
    RtOutOfMemory();  // at start-up or in the game: nothing can go on without it
  }
}
