// The check on return: the copies the host makes of a call's results must
// fit the memory the process can write once the call has written its own
// pages; it reads the kernel's reports again only when the most the call
// could have written and the copies would not fit what it read at its
// first large block.
#include <gtest/gtest.h>

#include <string>

#include "runtime/storage/call_arena.h"
#include "runtime/storage/dynamic_storage.h"
#include "support/expect_error.h"
#include "support/staged_memory_reports.h"

namespace {

constexpr unsigned long long kMB = 1ull << 20;

// admitHandOver in an open arena whose results' copies take `copied`
// bytes; the arena read `readRoom` bytes to write at the start (0: it read
// nothing) and has since held at most `peakInUse`.
std::string handOver(unsigned long long copied, unsigned long long readRoom,
                     unsigned long long peakInUse) {
  CallArenaScope scope;
  CallArena* arena = openCallArena();
  arena->resultBlocks.copied = copied;
  if (readRoom != 0) {
    arena->roomRead = true;
    arena->room.writable = readRoom;
    arena->peakInUse = peakInUse;
  }
  const CallFrame root{nullptr, nullptr, nullptr};
  try {
    admitHandOver(&root, 2);
  } catch (const RuntimeError& error) {
    EXPECT_STREQ("EMLRT:runTime:OutOfMemory", error.identifier);
    arena->resultBlocks.copied = 0;
    return error.message;
  }
  arena->resultBlocks.copied = 0;
  return "";
}

TEST(HandOverCheck, TheCopiesMustFitWhatIsLeftOnReturn) {
  testing_support::StagedMemoryReports staged({300 * kMB, "0::/\n", {}});
  const std::string refused =
      "Out of memory: the host copies the 2 results asked for on return, 400 MB, but the "
      "process can write only 300 MB more (the memory the system has available).";
  struct Case {
    const char* what;
    unsigned long long copied, readRoom, peakInUse;
    std::string message;
  };
  const Case cases[] = {
      {"copies beyond what is left now", 400 * kMB, 0, 0, refused},
      {"copies within what is left now", 200 * kMB, 0, 0, ""},
      // The start left room for everything the call could have written:
      // no second look, whatever the reports say now.
      {"room at the start for all", 400 * kMB, 1000 * kMB, 600 * kMB, ""},
      // It did not: the reports of now decide.
      {"room at the start for less", 400 * kMB, 1000 * kMB, 700 * kMB, refused},
      {"copies too small to look", 4 * kMB, 0, 0, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.message, handOver(c.copied, c.readRoom, c.peakInUse)) << c.what;
  }
}

}  // namespace
