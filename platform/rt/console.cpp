// The text console: one line at a time to standard error. A line that cannot be written at
// once (a full pipe, a stopped terminal, a reader that has gone) is dropped: a diagnostic
// never blocks or ends the program.
#include "platform/rt/runtime.h"

#if defined(_WIN32)

#include <cstdio>

void ConsoleWriteLine(std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
}

#else

#include <poll.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>

void ConsoleWriteLine(std::string_view line) {
  // The line and its end in one write where they fit, so that a pipe takes them whole.
  char end = '\n';
  iovec parts[2] = {{const_cast<char*>(line.data()), line.size()}, {&end, 1}};
  iovec* rest = parts;
  int count = 2;
  while (count > 0) {
    pollfd ready{STDERR_FILENO, POLLOUT, 0};
    const int polled = poll(&ready, 1, 0);
    if (polled < 0 && errno == EINTR) continue;
    if (polled != 1 || (ready.revents & POLLOUT) == 0) return;
    ssize_t written = writev(STDERR_FILENO, rest, count);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    // Whatever was taken in part is skipped; the rest goes in the next round.
    while (count > 0 && static_cast<size_t>(written) >= rest->iov_len) {
      written -= static_cast<ssize_t>(rest->iov_len);
      ++rest;
      --count;
    }
    if (count > 0) {
      rest->iov_base = static_cast<char*>(rest->iov_base) + written;
      rest->iov_len -= static_cast<size_t>(written);
    }
  }
}

#endif
