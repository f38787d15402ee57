// Runs a piece of a test in a process of its own, forked from the test
// program before it has called the module under test, so that whatever a
// module sets up on its first error (a statically linked unwinder does)
// is not set up yet. On Windows the piece runs in the test program
// itself: there the system unwinds every frame and a module keeps no
// unwinding state of its own, and each test program starts fresh.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <type_traits>

#if !defined(_WIN32)
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace testing_support {

// Runs `piece` and stores what it returned in `result`. Returns "" or, when
// the piece's process did not end by itself, how it ended.
template <typename Result, typename Piece>
std::string inFreshProcess(Piece piece, Result& result) {
  static_assert(std::is_trivially_copyable<Result>::value, "the result crosses a pipe");
#if defined(_WIN32)
  result = piece();
  return "";
#else
  int channel[2];
  if (pipe(channel) != 0) return "no pipe";
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) return "no process";
  if (child == 0) {
    close(channel[0]);
    const Result made = piece();
    const bool written = write(channel[1], &made, sizeof made) == ssize_t(sizeof made);
    std::fflush(nullptr);
    std::_Exit(written ? 0 : 1);  // the test program's own exit handlers are not the child's
  }
  close(channel[1]);
  const bool read_ = read(channel[0], &result, sizeof result) == ssize_t(sizeof result);
  close(channel[0]);
  int status = 0;
  if (waitpid(child, &status, 0) != child) return "lost";
  if (WIFSIGNALED(status)) return "ended by signal " + std::to_string(WTERMSIG(status));
  return read_ && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? "" : "ended without a result";
#endif
}

}  // namespace testing_support
