// Runs a piece of a test in a process of its own, forked from the test
// program before it has called the module under test, so that whatever a
// module sets up on its first error (a statically linked unwinder does)
// is not set up yet. On Windows the piece runs in the test program
// itself: there the system unwinds every frame and a module keeps no
// unwinding state of its own, and each test program starts fresh.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#if !defined(_WIN32)
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace testing_support {

// What the piece returned, or, when its process did not end by itself, a
// negative number: minus the signal that ended it.
inline int inFreshProcess(const std::function<int()>& piece) {
#if defined(_WIN32)
  return piece();
#else
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) return -1000;
  if (child == 0) {
    const int status = piece();
    std::fflush(nullptr);
    std::_Exit(status);  // the test program's own exit handlers are not the child's
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child) return -1001;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
#endif
}

inline std::string describeProcessEnd(int status) {
  return status < 0 ? "ended by signal " + std::to_string(-status)
                    : "ended with status " + std::to_string(status);
}

}  // namespace testing_support
