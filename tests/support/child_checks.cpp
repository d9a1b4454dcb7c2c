/*
 * Swaps GoogleTest's result reporter for one that fills an array while the checks run, then ends
 * the process with a status worked out from that array.
 */
#include "tests/support/child_checks.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

void RunInChild(const std::function<void()>& checks) {
  testing::TestPartResultArray results;
  {
    testing::ScopedFakeTestPartResultReporter reporter(
        testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &results);
    checks();
  }
  bool failed = false;
  for (int i = 0; i < results.size(); ++i) {
    const testing::TestPartResult& result = results.GetTestPartResult(i);
    if (!result.failed()) continue;
    failed = true;
    std::fprintf(stderr, "%s:%d: %s\n",
                 result.file_name() != nullptr ? result.file_name() : "(unknown file)",
                 result.line_number(), result.message());
  }
  // _Exit runs no atexit handlers and need not flush streams, so buffered output is written out
  // first.
  std::fflush(nullptr);
  std::_Exit(failed ? 1 : 0);
}
