// The runtime: process start, the end of the process, flooring, fatal run-time errors and
// the text console.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

using InstanceHandle = void*;
using ProgramMainFunction = int32_t (*)(InstanceHandle instance, InstanceHandle previous,
                                        const std::string& commandLine, int32_t showCommand);
using EntryStubFunction = int32_t (*)();

// The program's own start, defined by the program and called by the process start.
int32_t WinMain(InstanceHandle instance, InstanceHandle previous, const std::string& commandLine,
                int32_t showCommand);

// Records the entry stub, starts the libraries (graphics, GUI, standard, in that order) and
// calls the entry stub once; returns its result should it ever return.
int32_t RuntimeMain(InstanceHandle instance, InstanceHandle previous,
                    const std::string& commandLine, int32_t showCommand,
                    ProgramMainFunction codeStart, EntryStubFunction entryStub, int32_t reserved1,
                    int32_t reserved2);

// Closes the libraries in the reverse order of their start and ends the process.
[[noreturn]] void QuitProgram(int32_t status);

// A library's close-down, run by QuitProgram; later registrations run first.
void RtAtQuit(void (*close)());

// Runs the registered close-downs now (QuitProgram and the fatal errors use it).
void RtCloseLibraries();

// The greatest integer not above the value.
double FloorDouble(double value);

// A fatal run-time error: one line on the console, then the process ends with
// kRuntimeErrorStatus.
[[noreturn]] void RaiseRuntimeError(std::string_view what);
inline constexpr int32_t kRuntimeErrorStatus = 70;

// Writes one line to the platform's text console (standard error here).
void ConsoleWriteLine(std::string_view line);
