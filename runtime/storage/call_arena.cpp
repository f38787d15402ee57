// The call's arena (call_arena.h): small blocks carved from a few host
// blocks taken once per call, kept in size classes, reused when freed and
// returned to the host when the call's scope closes.
#include "runtime/storage/call_arena.h"

#include <cstdint>
#include <cstring>

#include "runtime/hosts/host_mex.h"
#include "runtime/hosts/host_services.h"

#if defined(__SANITIZE_ADDRESS__)
#define TVP_ARENA_POISONING 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TVP_ARENA_POISONING 1
#endif
#endif

#ifdef TVP_ARENA_POISONING
#include <sanitizer/asan_interface.h>
// Under the address sanitizer, only the bytes a caller asked for are
// addressable, so overruns and uses after release are reported as they
// would be for host blocks.
#define POISON(address, bytes) ASAN_POISON_MEMORY_REGION(address, bytes)
#define UNPOISON(address, bytes) ASAN_UNPOISON_MEMORY_REGION(address, bytes)
#else
#define POISON(address, bytes) ((void)(address), (void)(bytes))
#define UNPOISON(address, bytes) ((void)(address), (void)(bytes))
#endif

// A block's class sits in a header of 16 bytes before it, which also
// links the block while it is free.
struct alignas(16) ArenaBlockHeader {
  ArenaBlockHeader* nextFree;
  int sizeClass;
};

namespace {

constexpr size_t kSmallestBlock = 16;
constexpr size_t kHeaderBytes = 16;
constexpr size_t kFirstChunkBytes = 8192;

static_assert(kSmallestBlock << (CallArena::kClassCount - 1) == kLargestArenaBlock,
              "the largest class is the largest arena block");
static_assert(sizeof(ArenaBlockHeader) == kHeaderBytes, "headers keep blocks 16-byte aligned");

int sizeClassOf(size_t bytes) {
  int sizeClass = 0;
  while ((kSmallestBlock << sizeClass) < bytes) ++sizeClass;
  return sizeClass;
}

ArenaBlockHeader* headerOf(void* storage) {
  return reinterpret_cast<ArenaBlockHeader*>(static_cast<char*>(storage) - kHeaderBytes);
}

thread_local CallArena* innermostArena = nullptr;

// The first chunk of the outermost arena is the thread's own, so that a
// cheap call takes nothing from the host at all (a host block of this size
// is not among the cheap ones).
struct ThreadChunk {
  alignas(16) char bytes[kFirstChunkBytes];
  bool inUse;
};
thread_local ThreadChunk threadChunk;

void useChunk(CallArena* arena, char* begin, size_t bytes) {
  POISON(begin, bytes);
  arena->chunks[arena->chunkCount++] = CallArena::Chunk{begin, begin + bytes};
  arena->next = begin;
  arena->limit = begin + bytes;
}

// Host chunks of 8, 16, 32 and then 64 kB.
bool addHostChunk(CallArena* arena) {
  const size_t bytes = kFirstChunkBytes << (arena->chunkCount < 3 ? arena->chunkCount : 3);
  char* begin = static_cast<char*>(host::allocateBlock(bytes));
  if (begin == nullptr) return false;
  useChunk(arena, begin, bytes);
  return true;
}

void releaseChunks(CallArena* arena) {
  for (int k = 0; k < arena->chunkCount; ++k) {
    const CallArena::Chunk& chunk = arena->chunks[k];
    UNPOISON(chunk.begin, size_t(chunk.end - chunk.begin));
    if (chunk.begin == threadChunk.bytes) {
      threadChunk.inUse = false;
    } else {
      mxFree(chunk.begin);
    }
  }
  arena->chunkCount = 0;
}

}  // namespace

CallArenaScope::CallArenaScope() : outer_(innermostArena) {
  innermostArena = &arena_;
  if (!threadChunk.inUse) {
    threadChunk.inUse = true;
    useChunk(&arena_, threadChunk.bytes, kFirstChunkBytes);
  }
}

CallArenaScope::~CallArenaScope() {
  innermostArena = outer_;
  releaseChunks(&arena_);
}

CallArena* openCallArena() { return innermostArena; }

void forgetAbandonedArenas() {
  innermostArena = nullptr;
  threadChunk.inUse = false;
}

void* arenaAllocate(CallArena* arena, size_t bytes) {
  const int sizeClass = sizeClassOf(bytes);
  ArenaBlockHeader* header = arena->freeBlocks[sizeClass];
  const size_t slot = kHeaderBytes + (kSmallestBlock << sizeClass);
  const bool fits = header != nullptr || size_t(arena->limit - arena->next) >= slot;
  // A call that fills every chunk (many thousands of small arrays alive at
  // once) gets host blocks from then on.
  if (!fits && arena->chunkCount == CallArena::kMaxChunks) return host::allocateBlock(bytes);
  if (!host::admitBlock(bytes)) return nullptr;
  if (header != nullptr) {
    UNPOISON(header, kHeaderBytes);
    arena->freeBlocks[sizeClass] = header->nextFree;
  } else {
    if (!fits && !addHostChunk(arena)) return nullptr;
    header = reinterpret_cast<ArenaBlockHeader*>(arena->next);
    arena->next += slot;
    UNPOISON(header, kHeaderBytes);
    header->sizeClass = sizeClass;
  }
  header->nextFree = nullptr;
  void* storage = reinterpret_cast<char*>(header) + kHeaderBytes;
  UNPOISON(storage, bytes);
  return storage;
}

namespace {

void add(BlockCharge& sum, const BlockCharge& charge) {
  sum.mapped += charge.mapped;
  sum.inUse += charge.inUse;
  sum.copied += charge.copied;
}

void subtract(BlockCharge& sum, const BlockCharge& charge) {
  sum.mapped -= charge.mapped;
  sum.inUse -= charge.inUse;
  sum.copied -= charge.copied;
}

}  // namespace

void* arenaAllocateLarge(CallArena* arena, size_t bytes, const BlockCharge& charge,
                         bool* zeroed) {
  const bool work = zeroed == nullptr;
  if (work && arena->largeCount == CallArena::kMaxLargeBlocks) {
    // Untracked, so the host's own block, released as any other.
    void* storage = host::allocateBlock(bytes);
    return storage == nullptr ? nullptr : std::memset(storage, 0, bytes);
  }
  void* storage = work ? host::allocateWorkBlock(bytes) : host::allocateResultBlock(bytes, zeroed);
  if (storage == nullptr || arena->largeCount == CallArena::kMaxLargeBlocks) return storage;
  arena->large[arena->largeCount++] = CallArena::LargeBlock{storage, charge, work};
  add(arena->live, charge);
  if (!work) add(arena->resultBlocks, charge);
  return storage;
}

bool arenaReleaseLarge(CallArena* arena, void* storage) {
  for (int k = arena->largeCount - 1; k >= 0; --k) {
    CallArena::LargeBlock& block = arena->large[k];
    if (block.storage != storage) continue;
    if (block.work) {
      host::releaseWorkBlock(storage);
    } else {
      mxFree(storage);
    }
    subtract(arena->live, block.charge);
    if (!block.work) subtract(arena->resultBlocks, block.charge);
    block = arena->large[--arena->largeCount];
    return true;
  }
  return false;
}

bool arenaOwns(const CallArena* arena, const void* storage) {
  const uintptr_t address = reinterpret_cast<uintptr_t>(storage);
  for (int k = 0; k < arena->chunkCount; ++k) {
    if (address >= reinterpret_cast<uintptr_t>(arena->chunks[k].begin) &&
        address < reinterpret_cast<uintptr_t>(arena->chunks[k].end)) {
      return true;
    }
  }
  return false;
}

void arenaRelease(CallArena* arena, void* storage) {
  ArenaBlockHeader* header = headerOf(storage);
  POISON(storage, kSmallestBlock << header->sizeClass);
  header->nextFree = arena->freeBlocks[header->sizeClass];
  arena->freeBlocks[header->sizeClass] = header;
  POISON(header, kHeaderBytes);
}

void arenaHandOver(CallArena* arena, const void* record) {
  if (arena->resultCount < CallArena::kMaxResults) arena->results[arena->resultCount++] = record;
}

bool arenaHandsOver(const CallArena* arena, const void* record) {
  for (int k = 0; k < arena->resultCount; ++k) {
    if (arena->results[k] == record) return true;
  }
  return false;
}
