// The process start: hands the process to WinMain as the desktop's own start-up would, with
// no instance handle of note, the command line after the program's name and show command 10.
// First it makes the standard streams safe to write to, whatever the program was given, and
// has memory that runs out end the program with one line.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <new>
#include <string>

#include "platform/rt/runtime.h"

namespace {

constexpr int32_t kShowDefault = 10;

// A closed descriptor 0, 1 or 2 would be the next one opened: the X connection would become
// standard error, and a diagnostic line would land in the middle of the X protocol. Each
// closed one gets /dev/null (or, where there is none, the write end of a pipe without a
// reader, whose writes fail harmlessly).
void OpenClosedStandardDescriptors() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // The lower descriptors are open, so the new one is `fd` itself.
    if (open("/dev/null", O_RDWR) == fd) continue;
    int ends[2];
    if (pipe(ends) != 0) continue;
    if (ends[1] != fd) dup2(ends[1], fd);
    for (int end : ends) {
      if (end != fd) close(end);
    }
  }
}

// A full pipe that nobody reads would block every write to it for ever, ours and those of
// the libraries. A pipe is opened anew through /proc, as a description of our own, and made
// non-blocking there: the one the program was given, shared with other processes, keeps its
// flags. A write that would block then fails and the line is lost instead of the game.
void MakeOutputPipesNonBlocking() {
  for (int fd = 1; fd <= 2; ++fd) {
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISFIFO(info.st_mode)) continue;
    char path[32];
    std::snprintf(path, sizeof path, "/proc/self/fd/%d", fd);
    // Fails when the reader has gone; writes then fail at once anyway.
    const int own = open(path, O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (own < 0) continue;
    dup2(own, fd);
    close(own);
  }
}

}  // namespace

int main(int argc, char** argv) {
  // A write to a pipe whose reader has gone fails with EPIPE instead of killing the process.
  std::signal(SIGPIPE, SIG_IGN);
  OpenClosedStandardDescriptors();
  MakeOutputPipesNonBlocking();
  RtEndOnUncaughtMemoryFailure();
  // Xlib aborts when memory runs out while it opens the display.
  if (!RtRoomFor(0)) RtOutOfMemory();

  try {
    std::string commandLine;
    for (int i = 1; i < argc; ++i) {
      if (i > 1) commandLine += ' ';
      commandLine += argv[i];
    }
    static int moduleMarker;
    return WinMain(&moduleMarker, nullptr, commandLine, kShowDefault);
  } catch (const std::bad_alloc&) {
    RtOutOfMemory();  // at start-up or in the game: nothing can go on without it
  }
}
