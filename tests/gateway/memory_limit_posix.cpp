// The up-front memory check of the calls' storage, mostly tilmar's
// results, on the standalone host
// (which keeps the storage it is handed, so a call needs its blocks as
// they grow and nothing more). tilmar(zeros(2049, 1), 1) has two results
// of 2049^2 elements, 32 MB each, grown into storage for 2^23 elements,
// 64 MB each; the call maps 128 MB with one result asked for or two (the
// one nobody asked for is computed all the same), and may write 64 MB.
// Each call runs in a child: under an address-space limit just below or
// just above that, or with the kernel's memory reports staged in files
// (little memory available, a control group near its limit). A refused
// call ends with the out-of-memory error of the check before it touches
// its results, leaves nothing alive, and the next call works; a call that
// fits returns its results. The sanitizers' reserved shadow memory would
// not survive the limits, so they skip.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/module_harness.h"
#include "support/staged_memory_reports.h"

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

constexpr unsigned long long kMB = 1ull << 20;
constexpr int kPeriods = 2049;
constexpr unsigned long long kMapped = 128 * kMB;  // two blocks of 2^23 doubles
constexpr unsigned long long kWritten = 64 * kMB;  // 2 * 2049^2 doubles, a little more
// Slack for the driver's and the call's own small blocks.
constexpr unsigned long long kSlack = 8 * kMB;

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

// A case of staged reports, and the words for what bounds the room in a
// refusal.
struct StagedCase {
  const char* what;
  testing_support::MemoryReports reports;
  const char* bound;
};

// The call in the child, under `limit` extra bytes of address space (0:
// none) or with the reports of `staged` (may be null): refused with a
// message that contains `refusal`, or, with `refusal` null, returning
// its results.
[[noreturn]] void callTilmar(int outputs, unsigned long long limit, const StagedCase* staged,
                             const char* refusal) {
  mexhost::ModuleFile module{testing_support::modulePath("tilmar")};
  Inputs large, small;
  large.column(std::vector<double>(kPeriods, 0.0)).scalar(1);
  small.column({0.5, 0.5}).scalar(1);
  const int64_t live = mexhostLiveAllocations();
  std::string failure;
  {
    std::optional<testing_support::StagedMemoryReports> reports;
    if (staged != nullptr) reports.emplace(staged->reports);
    if (limit != 0) {
      const rlimit bound{addressSpaceBytes() + limit, addressSpaceBytes() + limit};
      if (setrlimit(RLIMIT_AS, &bound) != 0) failWith("setrlimit failed");
    }
    mexhost::CallResult call = module.call(outputs, large.list());
    if (refusal == nullptr) {
      if (!call.ok) {
        failure = "refused though it fits: " + call.message;
      } else if (mxGetPr(call.outputs[outputs - 1])[size_t(kPeriods) * kPeriods - 1] !=
                 (outputs == 2 ? 1.0 : 0.0)) {
        failure = "wrong results";
      }
      if (call.ok) mexhost::destroyOutputs(call);
    } else if (call.ok) {
      failure = "the call beyond the room succeeded";
      mexhost::destroyOutputs(call);
    } else if (call.identifier != "EMLRT:runTime:OutOfMemory") {
      failure = call.identifier;
    } else if (call.message.find(refusal) == std::string::npos) {
      failure = call.message;
    } else if (mexhostLiveAllocations() != live) {
      failure = "allocations left alive";
    }
  }
  if (!failure.empty()) failWith(failure);
  mexhost::CallResult next = module.call(2, small.list());
  if (!next.ok) failWith("the next call failed: " + next.message);
  mexhost::destroyOutputs(next);
  std::_Exit(0);
}

class MemoryLimit : public ::testing::Test {
 protected:
  void SetUp() override {
    if (kSanitized) GTEST_SKIP() << "the sanitizers reserve more address space than the limits";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A threaded BLAS (the system's may be) starts its workers with the
    // module and they map memory of their own when they run, which on a
    // loaded machine can be after the limit is set: one thread, so that
    // the address space under the limit holds the call's blocks alone.
    setenv("OPENBLAS_NUM_THREADS", "1", 1);
  }
};

TEST_F(MemoryLimit, AddressSpaceJustBelowTheCapacitiesRefusesJustAboveReturns) {
  for (int outputs : {1, 2}) {
    SCOPED_TRACE(outputs);
    EXPECT_EXIT(callTilmar(outputs, kMapped - kSlack, nullptr,
                           "Out of memory: with Xbeta grown to 4198401 elements (storage for "
                           "8388608), the call's arrays need 128 MB of address space, but the "
                           "process's address-space limit leaves"),
                ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(callTilmar(outputs, kMapped + kSlack, nullptr, nullptr),
                ::testing::ExitedWithCode(0), "");
  }
}

// A call in the child under an address-space limit of `limit` bytes above
// the process's size, which must return: `prepare` fills the inputs.
[[noreturn]] void callReturningUnderLimit(const char* word, int outputs,
                                          void (*prepare)(Inputs&), unsigned long long limit) {
  mexhost::ModuleFile module{testing_support::modulePath(word)};
  Inputs inputs;
  prepare(inputs);
  const rlimit bound{addressSpaceBytes() + limit, addressSpaceBytes() + limit};
  if (setrlimit(RLIMIT_AS, &bound) != 0) failWith("setrlimit failed");
  mexhost::CallResult call = module.call(outputs, inputs.list());
  if (!call.ok) failWith("refused though it fits: " + call.message);
  mexhost::destroyOutputs(call);
  std::_Exit(0);
}

TEST_F(MemoryLimit, ABlockOfAPowerOfTwoElementsIsChargedItsOwnSize) {
  // tilmar(zeros(2048, 1), 1): two results of exactly 2^22 elements, 32 MB
  // each, whose storage holds just them: 64 MB, where 2^23 each would be
  // 128 MB.
  EXPECT_EXIT(callReturningUnderLimit(
                  "tilmar", 2,
                  [](Inputs& in) { in.column(std::vector<double>(2048, 0.0)).scalar(1); },
                  64 * kMB + kSlack),
              ::testing::ExitedWithCode(0), "");
}

TEST_F(MemoryLimit, AResultOfAKnownSizeIsChargedOnlyItsElements) {
  // tvvar_irf(0.5, 1, 2^22): 2^22 + 1 responses, 32 MB, in storage of just
  // that size, where growth by doubling would map 64 MB.
  EXPECT_EXIT(callReturningUnderLimit(
                  "tvvar_irf", 1, [](Inputs& in) { in.scalar(0.5).scalar(1).scalar(1 << 22); },
                  32 * kMB + kSlack),
              ::testing::ExitedWithCode(0), "");
}

TEST_F(MemoryLimit, BlocksMappedBeforeTheLimitIsReadAreNotChargedTwice) {
  // The blocks the call takes before its first large one are in the
  // process's size when the limit is read, and in the call's own account:
  // tilmarn with these sizes needs about 18 MB counting them once and
  // about 26 MB counting them twice, so it fits 22 MB only if they count
  // once.
  EXPECT_EXIT(callReturningUnderLimit("tilmarn", 3,
                                      [](Inputs& in) {
                                        in.column(std::vector<double>(600, 0.5))
                                            .column(std::vector<double>(2199, 0.5))
                                            .scalar(599)
                                            .scalar(1600);
                                      },
                                      22 * kMB),
              ::testing::ExitedWithCode(0), "");
}

// The memory the call may write is the elements in use, not the
// capacities: 65 MB, whichever report bounds it.
std::string bytes(unsigned long long value) { return std::to_string(value) + "\n"; }

TEST_F(MemoryLimit, StagedMemoryReportsJustBelowTheElementsRefuseJustAboveReturn) {
  const char* system = "(the memory the system has available)";
  const char* group = "(the memory limit of the process's control group)";
  const unsigned long long lots = 64ull << 30;
  for (bool below : {true, false}) {
    const unsigned long long room = below ? kWritten - kSlack : kWritten + kSlack;
    const StagedCase cases[] = {
        {"MemAvailable", {room, "0::/\n", {}}, system},
        {"cgroup v2",
         {lots,
          "0::/batch/job\n",
          {{"batch/job/memory.max", bytes(room + 5 * kMB)},
           {"batch/job/memory.current", bytes(25 * kMB)},
           {"batch/job/memory.stat", "anon 1\ninactive_file " + bytes(20 * kMB)}}},
         group},
        {"cgroup v2 without a limit",
         {room, "0::/batch\n", {{"batch/memory.max", "max\n"}, {"batch/memory.current", bytes(kMB)}}},
         system},
        {"cgroup v1",
         {lots,
          "12:pids:/x\n4:cpu,memory:/session\n0::/\n",
          {{"memory/session/memory.limit_in_bytes", bytes(room + kMB)},
           {"memory/session/memory.usage_in_bytes", bytes(kMB)}}},
         group},
    };
    for (const StagedCase& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (below ? " below" : " above"));
      const std::string refusal =
          "the call's arrays need up to 65 MB of memory, but the process can write only " +
          std::to_string(room >> 20) + " MB more " + c.bound;
      for (int outputs : {1, 2}) {
        EXPECT_EXIT(callTilmar(outputs, 0, &c, below ? refusal.c_str() : nullptr),
                    ::testing::ExitedWithCode(0), "");
      }
    }
  }
}

}  // namespace
