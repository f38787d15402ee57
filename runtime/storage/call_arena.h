// Small blocks of one gateway call. A call creates a dozen or more
// dynamic arrays, each a record, its extents and usually a small element
// block; a host's allocator keeps books on every block it hands out, and
// for a cheap call those books cost more than the arithmetic. While a
// CallArenaScope is open on a thread, blocks of at most kLargestArenaBlock
// bytes are carved from a few host blocks taken once per call, reused when
// freed and returned to the host when the scope closes. Everything else,
// the elements of the call's results (the host takes their storage as it
// is) and every block requested outside a gateway call come from the host.
#pragma once

#include <cstddef>
#include <cstdint>

#include "runtime/hosts/machine_memory.h"

constexpr size_t kLargestArenaBlock = 512;

struct ArenaBlockHeader;

// What a large block costs the process: the address space it maps (its
// capacity), the bytes it holds in use (all the call may write into it),
// and the bytes of the copy the host makes of it when it is a result the
// host copies.
struct BlockCharge {
  uint64_t mapped;
  uint64_t inUse;
  uint64_t copied;
};

struct CallArena {
  static constexpr int kClassCount = 6;  // blocks of 16, 32, ..., 512 bytes
  static constexpr int kMaxChunks = 16;
  struct Chunk {
    char* begin;
    char* end;
  };
  Chunk chunks[kMaxChunks] = {};
  int chunkCount = 0;
  char* next = nullptr;  // the unused rest of the newest chunk
  char* limit = nullptr;
  ArenaBlockHeader* freeBlocks[kClassCount] = {};
  // Blocks larger than the arena's taken during the call, with what each
  // costs (see BlockCharge), and the sums over the live ones. Entries are
  // not cleared on creation: only the first `largeCount` are read.
  struct LargeBlock {
    void* storage;
    BlockCharge charge;
    bool work;  // from host::allocateWorkBlock, else the host's own block
  };
  static constexpr int kMaxLargeBlocks = 64;
  LargeBlock large[kMaxLargeBlocks];
  int largeCount = 0;
  BlockCharge live = {};          // every live large block
  BlockCharge resultBlocks = {};  // the live blocks of the results
  // What the process could still obtain when the call took its first
  // block that growth checks; read once per call.
  bool roomRead = false;
  MemoryRoom room;
  uint64_t peakInUse = 0;  // the most live.inUse has reached since then
  static constexpr int kMaxResults = 4;
  const void* results[kMaxResults] = {};  // records whose storage the host takes
  int resultCount = 0;
};

// Opens an arena for the calling thread until destruction. Every arena
// block must be freed before.
class CallArenaScope {
 public:
  CallArenaScope();
  ~CallArenaScope();
  CallArenaScope(const CallArenaScope&) = delete;
  CallArenaScope& operator=(const CallArenaScope&) = delete;

 private:
  CallArena arena_;
  CallArena* outer_;
};

// The calling thread's open arena, or null.
CallArena* openCallArena();

// Called as a gateway call begins, when no arena of the module can be open
// on the thread: one still marked open belonged to a call that the host's
// error ended without running the module's cleanups (MATLAB's error is a
// foreign exception to the module under Windows, and GCC's unwinding runs
// no cleanup for it). Forgets that arena and takes the thread's own chunk
// back; its host blocks are the host's, which frees a call's memory when
// the call ends by error.
void forgetAbandonedArenas();

// A block of `bytes` (at most kLargestArenaBlock), 16-byte aligned, not
// zeroed; null when the host has no memory for a new chunk. Once every
// chunk is full, the block is the host's.
void* arenaAllocate(CallArena* arena, size_t bytes);

// A block of more than kLargestArenaBlock bytes, charged with `charge`:
// zero-filled work storage the host never takes when `zeroed` is
// null, else the host's untouched storage that it can take over, with
// `*zeroed` telling whether it reads as zero already. Null when the host
// has no memory.
void* arenaAllocateLarge(CallArena* arena, size_t bytes, const BlockCharge& charge,
                         bool* zeroed);

// Releases `storage` when it is a large block of `arena`; false otherwise.
bool arenaReleaseLarge(CallArena* arena, void* storage);

// Whether `storage` is a block of `arena`.
bool arenaOwns(const CallArena* arena, const void* storage);

// Makes a block of `arena` available again.
void arenaRelease(CallArena* arena, void* storage);

// Marks `record` as a result whose storage the host will take, so that
// its elements never live in `arena`.
void arenaHandOver(CallArena* arena, const void* record);

// Whether `record` was marked with arenaHandOver.
bool arenaHandsOver(const CallArena* arena, const void* record);
