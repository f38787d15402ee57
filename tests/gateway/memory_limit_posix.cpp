// Under an address-space limit, a call whose results cannot fit ends with
// the out-of-memory error at its growth before it touches them, leaves
// nothing alive, and the next call works. The limit is set in a child
// process, which the sanitizers' reserved shadow memory would not survive.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/module_harness.h"

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

using testing_support::Inputs;

unsigned long long addressSpaceBytes() {
  unsigned long long pages = 0;
  std::FILE* file = std::fopen("/proc/self/statm", "r");
  if (file == nullptr || std::fscanf(file, "%llu", &pages) != 1) std::abort();
  std::fclose(file);
  return pages * static_cast<unsigned long long>(sysconf(_SC_PAGESIZE));
}

[[noreturn]] void failWith(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  std::_Exit(1);
}

// Runs in the child: 1 GB of room, then two 2 GB outputs asked for.
[[noreturn]] void callBeyondTheLimit() {
  mexhost::ModuleFile module{testing_support::modulePath("tilmar")};
  Inputs large, small;
  large.column(std::vector<double>(16384, 0.0)).scalar(1);
  small.column({0.5, 0.5}).scalar(1);
  const int64_t live = mexhostLiveAllocations();
  const unsigned long long room = 1ull << 30;
  const rlimit limit{addressSpaceBytes() + room, addressSpaceBytes() + room};
  if (setrlimit(RLIMIT_AS, &limit) != 0) failWith("setrlimit failed");

  mexhost::CallResult refused = module.call(2, large.list());
  if (refused.ok) failWith("the call beyond the limit succeeded");
  if (refused.identifier != "EMLRT:runTime:OutOfMemory") failWith(refused.identifier);
  if (refused.message.rfind("Out of memory: growing B to 268435456 elements needs 2048 MB", 0) != 0) {
    failWith(refused.message);
  }
  if (mexhostLiveAllocations() != live) failWith("allocations left alive");
  mexhost::CallResult next = module.call(2, small.list());
  if (!next.ok) failWith("the next call failed: " + next.message);
  mexhost::destroyOutputs(next);
  std::_Exit(0);
}

TEST(MemoryLimit, ResultsBeyondTheProcessLimitEndWithOutOfMemoryAtTheirGrowth) {
  if (kSanitized) GTEST_SKIP() << "the sanitizers reserve more address space than the limit leaves";
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(callBeyondTheLimit(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
