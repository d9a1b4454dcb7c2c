// The standard library: the program's name and the platform's text console window.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

void StdLibraryStart();
void StdLibraryClose();

int32_t SetProgramName(std::string_view name);
const std::string& ProgramName();

// Hides the platform's text console window when one is open.
void HideConsole();
