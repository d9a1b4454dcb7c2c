// Reading the instance, the command line and the show command of the starting process.
#include "platform/backend/win32/win32_process.h"

#include "platform/backend/win32/win32_context.h"

namespace backend::win32 {

namespace {

std::string WideToUtf8(const std::wstring& text) {
  if (text.empty()) return std::string();
  const int length = static_cast<int>(text.size());
  const int bytes =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
  if (bytes <= 0) return std::string();
  std::string result(static_cast<size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), length, result.data(), bytes, nullptr, nullptr);
  return result;
}

}  // namespace

std::wstring CommandLineTail(const std::wstring& commandLine) {
  size_t at = 0;
  if (at < commandLine.size() && commandLine[at] == L'"') {
    // A quoted name ends at the next quote; quotes cannot occur inside a file name.
    at = commandLine.find(L'"', 1);
    at = at == std::wstring::npos ? commandLine.size() : at + 1;
  } else {
    while (at < commandLine.size() && commandLine[at] != L' ' && commandLine[at] != L'\t')
      ++at;
  }
  while (at < commandLine.size() && (commandLine[at] == L' ' || commandLine[at] == L'\t'))
    ++at;
  return commandLine.substr(at);
}

ProcessStart ReadProcessStart() {
  ProcessStart start;
  start.instance = GetModuleHandleW(nullptr);
  const wchar_t* line = GetCommandLineW();
  start.commandLine = WideToUtf8(CommandLineTail(line != nullptr ? line : L""));
  STARTUPINFOW info{};
  info.cb = sizeof(info);
  GetStartupInfoW(&info);
  start.showCommand =
      (info.dwFlags & STARTF_USESHOWWINDOW) != 0 ? info.wShowWindow : SW_SHOWDEFAULT;
  return start;
}

}  // namespace backend::win32
