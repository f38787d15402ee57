/*
 * Checks where emlrtMallocMex and emlrtCallocMex take their storage: from the arena while a
 * CallArenaScope is open and the request is small enough, otherwise from the host.
 * mexhostBlockSize tells the two apart, and the host's counters show that chunks are returned and
 * that arena requests count as allocations too. Scopes nest, so the innermost open one serves a
 * request. Blocks are freed before the scope they came from closes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "mexhost.h"
#include "runtime/storage/call_arena.h"
#include "runtime/storage/dyn_array.h"
#include "runtime/storage/dynamic_storage.h"

namespace {

const ErrorSiteInfo kSite = {2, 5, "arena", "arena.m"};
const CallFrame kRoot = {nullptr, nullptr, nullptr};

// Relies on the host answering with a negative size for storage it did not hand out itself, which
// includes blocks cut from an arena chunk.
bool isHostBlock(const void* storage) { return mexhostBlockSize(storage) >= 0; }

TEST(CallArena, SmallBlocksOfACallComeFromItAndReturnWithIt) {
  const int64_t live = mexhostLiveAllocations();
  {
    CallArenaScope scope;
    // Enough live blocks of every size to need chunks beyond the first.
    std::vector<unsigned char*> blocks;
    for (int k = 0; k < 600; ++k) {
      // Sizes run from 1 to kLargestArenaBlock inclusive: k = 0 asks for 1 byte, k = 1 for 38.
      const size_t bytes = size_t(1) + size_t(k * 37) % kLargestArenaBlock;
      auto* block = static_cast<unsigned char*>(emlrtMallocMex(bytes));
      ASSERT_NE(nullptr, block);
      EXPECT_FALSE(isHostBlock(block));
      EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(block) % 16);
      std::memset(block, k & 0xFF, bytes);
      blocks.push_back(block);
    }
    // No block overlaps another: each still holds its own pattern.
    for (int k = 0; k < 600; ++k) {
      const size_t bytes = size_t(1) + size_t(k * 37) % kLargestArenaBlock;
      for (size_t b = 0; b < bytes; ++b) ASSERT_EQ(k & 0xFF, blocks[k][b]) << k;
    }
    for (unsigned char* block : blocks) emlrtFreeMex(block);

    // A block too large for the arena is the host's.
    void* large = emlrtMallocMex(kLargestArenaBlock + 1);
    EXPECT_EQ(int64_t(kLargestArenaBlock + 1), mexhostBlockSize(large));
    emlrtFreeMex(large);
  }
  // Read after the inner braces, because the chunks go back to the host only when the scope
  // closes.
  EXPECT_EQ(live, mexhostLiveAllocations());
}

TEST(CallArena, ZeroedBlocksReadAsZeroAfterReuse) {
  CallArenaScope scope;
  auto* dirty = static_cast<unsigned char*>(emlrtMallocMex(128));
  std::memset(dirty, 0xAB, 128);
  emlrtFreeMex(dirty);
  // 16 doubles are 128 bytes, the size just freed, so the request gets the block still filled with
  // 0xAB.
  auto* zeroed = static_cast<unsigned char*>(emlrtCallocMex(16, sizeof(double)));
  EXPECT_EQ(dirty, zeroed);  // the freed block is reused
  for (int b = 0; b < 128; ++b) ASSERT_EQ(0, zeroed[b]) << b;
  emlrtFreeMex(zeroed);
}

TEST(CallArena, FailureInjectionReachesEveryBlock) {
  CallArenaScope scope;
  // Resetting here makes the malloc below allocation 1 and the calloc allocation 2, the one told
  // to fail.
  mexhostResetCounters();
  mexhostFailAllocationAt(2);
  void* first = emlrtMallocMex(32);
  EXPECT_NE(nullptr, first);
  EXPECT_EQ(nullptr, emlrtCallocMex(4, sizeof(double)));
  EXPECT_EQ(2, mexhostAllocationCount());
  mexhostFailAllocationAt(0);
  emlrtFreeMex(first);
}

TEST(CallArena, OutsideACallEveryBlockIsTheHosts) {
  void* block = emlrtMallocMex(32);
  EXPECT_EQ(32, mexhostBlockSize(block));
  emlrtFreeMex(block);
}

TEST(CallArena, AnInnerScopeLeavesTheOuterOneWorking) {
  CallArenaScope outer;
  void* kept = emlrtMallocMex(64);
  std::memset(kept, 0x5A, 64);
  {
    CallArenaScope inner;
    void* own = emlrtMallocMex(64);
    EXPECT_NE(kept, own);
    emlrtFreeMex(own);
  }
  void* next = emlrtMallocMex(64);
  EXPECT_FALSE(isHostBlock(next));
  EXPECT_EQ(0x5A, static_cast<unsigned char*>(kept)[63]);
  emlrtFreeMex(next);
  emlrtFreeMex(kept);
}

TEST(CallArena, ResultsGrowInHostStorageAndOtherArraysInTheArena) {
  CallArenaScope scope;
  emxDynArray_real_T* result = nullptr;
  emxDynArray_real_T* work = nullptr;
  emxInit_real_T(&kRoot, &result, 2, &kSite, false);
  emxInit_real_T(&kRoot, &work, 2, &kSite, false);
  // Only the elements of the handed-over record move to host storage; the record itself stays in
  // the arena.
  arenaHandOver(openCallArena(), result);
  resize2D(&kRoot, result, 2, 3, &kSite);
  resize2D(&kRoot, work, 2, 3, &kSite);
  // 2 x 3 needs 6 elements, which the starting capacity of 16 covers, hence 128 bytes.
  EXPECT_EQ(16 * int64_t(sizeof(double)), mexhostBlockSize(result->data));
  EXPECT_FALSE(isHostBlock(work->data));
  EXPECT_FALSE(isHostBlock(result));
  emxFree_real_T(&work);
  emxFree_real_T(&result);
}

#if defined(__SANITIZE_ADDRESS__)
// Under the address sanitizer the arena marks every byte it has not handed
// out, so an overrun of an arena block is reported as one of a host block.
TEST(CallArenaDeathTest, AnOverrunOfABlockIsReported) {
  EXPECT_DEATH(
      {
        CallArenaScope scope;
        auto* block = static_cast<volatile char*>(emlrtMallocMex(24));
        block[24] = 1;
      },
      "use-after-poison");
}
#endif

}  // namespace
