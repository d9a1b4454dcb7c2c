// Expectations checked in a death-test child. GoogleTest drops the failures of EXPECT_* and
// ASSERT_* made in the child, so RunInChild collects them and writes each, with its file, line
// and message, to the child's standard error, which EXPECT_EXIT shows when the child fails:
//   EXPECT_EXIT(RunInChild(Checks), testing::ExitedWithCode(0), "");
#pragma once

#include <functional>

// Runs the checks and ends the process: status 0 when every expectation held, 1 when any failed.
[[noreturn]] void RunInChild(const std::function<void()>& checks);
