// What the desktop tells a starting process, for the process start of the Windows build. This
// header stays free of <windows.h>: under mingw-w64 a global `WinMain` always has C linkage,
// so the program's own WinMain (platform/rt/runtime.h) and the desktop's declaration of its
// entry cannot meet in one source file.
#pragma once

#include <cstdint>
#include <string>

namespace backend::win32 {

struct ProcessStart {
  void* instance = nullptr;  // the program's module
  std::string commandLine;   // after the program's own name, as UTF-8
  int32_t showCommand = 10;  // from the start-up information; 10 when none was given
};

ProcessStart ReadProcessStart();

// The command line after the program's name (quoted or not) and the blanks that follow it.
std::wstring CommandLineTail(const std::wstring& commandLine);

}  // namespace backend::win32
