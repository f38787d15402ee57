// Runs a piece of a test in a process of its own, started before anything
// in it has called the module under test, so that whatever a module sets
// up on its first error (a statically linked unwinder does) is not set up
// yet. On POSIX systems the process is forked from the test program; on
// Windows it is the test program started again for the running test only,
// told through its environment what to run and where to leave the result.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <type_traits>

#if defined(_WIN32)
#include <windows.h>
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace testing_support {

template <typename Result>
using FreshPiece = std::function<Result(const std::string& arguments)>;

#if defined(_WIN32)

// Where the piece's result goes: its file.
inline void keepResult(const void* bytes, size_t size, const char* file) {
  FILE* out = std::fopen(file, "wb");
  const bool written = out != nullptr && std::fwrite(bytes, 1, size, out) == size;
  if (out != nullptr) std::fclose(out);
  std::fflush(nullptr);
  ExitProcess(written ? 0 : 1);
}

// Starts this program for the running test, with `arguments` in its
// environment; "" or how it ended.
inline std::string startAgain(const std::string& arguments, const std::string& resultFile) {
  char self[MAX_PATH];
  GetModuleFileNameA(nullptr, self, MAX_PATH);
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string command = std::string("\"") + self + "\" --gtest_brief=1 --gtest_filter=" +
                        test->test_suite_name() + "." + test->name();
  SetEnvironmentVariableA("TVP_FRESH_RUN", arguments.c_str());
  SetEnvironmentVariableA("TVP_FRESH_RESULT", resultFile.c_str());
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  const bool started = CreateProcessA(self, &command[0], nullptr, nullptr, TRUE, 0, nullptr,
                                      nullptr, &startup, &process);
  SetEnvironmentVariableA("TVP_FRESH_RUN", nullptr);
  SetEnvironmentVariableA("TVP_FRESH_RESULT", nullptr);
  if (!started) return "not started";
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 0;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return code == 0 ? "" : "ended with code " + std::to_string(code);
}

#endif

// Runs piece(arguments) in a fresh process and stores what it returned in
// `result`. Returns "" or, when the process did not end by itself with a
// result, how it ended. A test that calls it begins with servedFresh.
template <typename Result>
std::string inFreshProcess(const FreshPiece<Result>& piece, const std::string& arguments,
                           Result& result) {
  static_assert(std::is_trivially_copyable<Result>::value, "the result crosses processes");
#if defined(_WIN32)
  (void)piece;
  char directory[MAX_PATH];
  char file[MAX_PATH];
  GetTempPathA(MAX_PATH, directory);
  if (GetTempFileNameA(directory, "tvp", 0, file) == 0) return "no result file";
  std::string ended = startAgain(arguments, file);
  FILE* in = std::fopen(file, "rb");
  const bool read = in != nullptr && std::fread(&result, 1, sizeof result, in) == sizeof result;
  if (in != nullptr) std::fclose(in);
  DeleteFileA(file);
  return !ended.empty() || read ? ended : "ended without a result";
#else
  int channel[2];
  if (pipe(channel) != 0) return "no pipe";
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) return "no process";
  if (child == 0) {
    close(channel[0]);
    const Result made = piece(arguments);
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

// In the process that inFreshProcess started on Windows: runs the piece,
// leaves its result and ends the process. Elsewhere, and in the test
// program itself, returns at once.
template <typename Result>
void servedFresh(const FreshPiece<Result>& piece) {
#if defined(_WIN32)
  const char* arguments = std::getenv("TVP_FRESH_RUN");
  const char* file = std::getenv("TVP_FRESH_RESULT");
  if (arguments == nullptr || file == nullptr) return;
  const Result made = piece(arguments);
  keepResult(&made, sizeof made, file);
#else
  (void)piece;
#endif
}

}  // namespace testing_support
