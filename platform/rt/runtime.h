// The runtime: process start, the end of the process, flooring, fatal run-time errors and
// the text console.
#pragma once

#include <cstddef>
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

// Whether the address space has room for `bytes` more and a margin for the libraries' own
// small needs besides. Large allocations ask first, and count as failed without it.
bool RtRoomFor(size_t bytes);

// A large allocation failed and the program goes on without it: the line is written unless
// one was written for this shortage already, however many parts of the platform meet it.
// RtMemoryEnough, after such an allocation succeeds again, ends the shortage.
void RtShortOfMemory(std::string_view line);
void RtMemoryEnough();

// Writes one console line and ends the process at once with the status, without the
// close-downs: for failures after which nothing is safe to run, such as memory running out.
// Callable from any thread; when several fail together, only the first line is written.
[[noreturn]] void RtEndWithLine(std::string_view line, int32_t status);

// Memory ran out and the program cannot go on: one line and status 1, at once (closing down
// would need more of it). The process start calls it for std::bad_alloc.
[[noreturn]] void RtOutOfMemory();
// For the process start: std::bad_alloc that nothing could catch (on another thread, or on
// its way through a C library's frame) ends in RtOutOfMemory instead of an abort. Any other
// uncaught exception is a fault of the program and keeps the default behaviour.
void RtEndOnUncaughtMemoryFailure();

// The greatest integer not above the value.
double FloorDouble(double value);

// A fatal run-time error: one line on the console, then the process ends with
// kRuntimeErrorStatus.
[[noreturn]] void RaiseRuntimeError(std::string_view what);
inline constexpr int32_t kRuntimeErrorStatus = 70;

// Writes one line to the platform's text console (standard error here).
void ConsoleWriteLine(std::string_view line);
