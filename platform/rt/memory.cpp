// Memory running short: room in the address space, one console line for each shortage, and
// the end of the program when it cannot go on.
#include <atomic>
#include <cstdlib>
#include <exception>
#include <new>

#include "platform/rt/runtime.h"

namespace {

std::atomic<bool> shortageSaid{false};

}  // namespace

void RtShortOfMemory(std::string_view line) {
  if (!shortageSaid.exchange(true)) ConsoleWriteLine(line);
}

void RtMemoryEnough() {
  shortageSaid.store(false);
}

void RtOutOfMemory() {
  RtEndWithLine("Tavorin: not enough memory to go on", 1);
}

namespace {

std::terminate_handler defaultTerminate = nullptr;

[[noreturn]] void OnTerminate() {
  if (std::exception_ptr current = std::current_exception()) {
    try {
      std::rethrow_exception(current);
    } catch (const std::bad_alloc&) {
      RtOutOfMemory();
    } catch (...) {
    }
  }
  defaultTerminate();
  std::abort();
}

}  // namespace

void RtEndOnUncaughtMemoryFailure() {
  defaultTerminate = std::set_terminate(OnTerminate);
}

// Xlib and SDL do not survive small allocations that fail (they abort or recurse), so a large
// allocation is made only when a margin for them stays free.

#if defined(_WIN32)

bool RtRoomFor(size_t) {
  return true;  // no limit on a process's address space there
}

#else

#include <sys/mman.h>

#include <cstdint>

namespace {

constexpr size_t kLibraryMargin = size_t{2} << 20;

}  // namespace

bool RtRoomFor(size_t bytes) {
  if (bytes > SIZE_MAX - kLibraryMargin) return false;
  // Reserved only: no memory is committed, and it counts against nothing but the limit.
  void* room = mmap(nullptr, bytes + kLibraryMargin, PROT_NONE,
                    MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (room == MAP_FAILED) return false;
  munmap(room, bytes + kLibraryMargin);
  return true;
}

#endif
