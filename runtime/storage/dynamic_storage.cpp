// The storage of dynamic arrays: small blocks from the call's arena, large
// ones admitted against what the process can still obtain (so that a call
// too large for the machine ends with the out-of-memory error before it
// touches its storage), and the hand-over of results to the host.
#include "runtime/storage/dynamic_storage.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "runtime/storage/call_arena.h"
#include "runtime/errors/errors.h"
#include "runtime/hosts/host_mex.h"
#include "runtime/hosts/host_services.h"
#include "runtime/hosts/machine_memory.h"

namespace {

// Growth reads how much the process can still obtain once per call, at
// its first block this large; smaller ones are charged without a look
// (a read of the kernel's reports costs about 80 microseconds).
constexpr uint64_t kCheckedBytes = uint64_t(8) << 20;

bool fitsArena(size_t count, size_t elementSize) {
  return elementSize <= kLargestArenaBlock &&
         count <= kLargestArenaBlock / (elementSize == 0 ? 1 : elementSize);
}

// Needs are rounded up to whole megabytes, rooms down.
unsigned long long megabytesUp(uint64_t bytes) { return (bytes + (uint64_t(1) << 20) - 1) >> 20; }
unsigned long long megabytesDown(uint64_t bytes) { return bytes >> 20; }

// The call's peak demand with one more block of `charge`: while it
// computes, every live block; when it returns, the results' blocks and
// the host's copies of them, which the host makes while the blocks are
// still alive. Address space is mapped by whole capacities; of memory
// the call writes at most the bytes in use, and the host's copies for
// certain.
struct Demand {
  uint64_t mapped;
  uint64_t written;
};

Demand demandWith(const CallArena& arena, const BlockCharge& charge, bool result) {
  const BlockCharge& results = arena.resultBlocks;
  const uint64_t returnMapped =
      results.mapped + results.copied + (result ? charge.mapped + charge.copied : 0);
  const uint64_t returnWritten = results.copied + (result ? charge.copied : 0);
  return Demand{std::max(arena.live.mapped + charge.mapped, returnMapped),
                std::max(arena.live.inUse + charge.inUse, returnWritten)};
}

// Ends the call with the out-of-memory error "Out of memory: <need>, but
// <what is left of the room the call ran out of>."
[[noreturn]] void raiseOutOfRoom(const CallFrame* frame, const ErrorSiteInfo* site,
                                 const char* need, bool addressSpace, const MemoryRoom& room) {
  RuntimeError error = makeError(CheckKind::OutOfMemory, "EMLRT:runTime:OutOfMemory");
  char left[160];
  if (addressSpace) {
    std::snprintf(left, sizeof left, "the process's address-space limit leaves %llu MB",
                  megabytesDown(room.addressSpace));
  } else {
    std::snprintf(left, sizeof left, "the process can write only %llu MB more (%s)",
                  megabytesDown(room.writable), room.writableBound);
  }
  std::snprintf(error.message, sizeof error.message, "Out of memory: %s, but %s.", need, left);
  if (site != nullptr) setErrorSite(error, site);
  raiseRuntimeError(frame, error);
}

[[noreturn]] void raiseBeyondRoom(const CallFrame* frame, const ErrorSiteInfo* site,
                                  const char* name, size_t numel, size_t capacity,
                                  bool addressSpace, uint64_t needed, const MemoryRoom& room) {
  char need[512];
  std::snprintf(need, sizeof need,
                "with %s grown to %zu elements (storage for %zu), the call's arrays%s need "
                "%s%llu MB%s",
                name == nullptr ? "an array" : name, numel, capacity,
                host::resultCopies() > 1 ? " and the host's copy of its results" : "",
                addressSpace ? "" : "up to ", megabytesUp(needed),
                addressSpace ? " of address space" : " of memory");
  raiseOutOfRoom(frame, site, need, addressSpace, room);
}

// Ends the call with the out-of-memory error when the block of `charge`
// would take the call beyond what the process can obtain.
void admitGrowth(const CallFrame* frame, const ErrorSiteInfo* site, const char* name,
                 size_t numel, size_t capacity, const BlockCharge& charge, bool result,
                 CallArena& arena) {
  if (charge.mapped + charge.copied < kCheckedBytes && !arena.roomRead) return;
  if (!arena.roomRead) {
    arena.room = memoryRoom(host::memorySources());
    // Blocks taken before are mapped already, so the limit leaves room
    // for them besides.
    if (arena.room.addressSpace != UINT64_MAX) arena.room.addressSpace += arena.live.mapped;
    arena.roomRead = true;
  }
  const Demand demand = demandWith(arena, charge, result);
  if (demand.mapped > arena.room.addressSpace) {
    raiseBeyondRoom(frame, site, name, numel, capacity, true, demand.mapped, arena.room);
  }
  if (demand.written > arena.room.writable) {
    raiseBeyondRoom(frame, site, name, numel, capacity, false, demand.written, arena.room);
  }
  arena.peakInUse = std::max(arena.peakInUse, arena.live.inUse + charge.inUse);
}

}  // namespace

void* emlrtMallocMex(size_t bytes) {
  CallArena* arena = openCallArena();
  if (arena != nullptr && bytes <= kLargestArenaBlock) return arenaAllocate(arena, bytes);
  return host::allocateBlock(bytes);
}

void* callocFrom(CallArena* arena, size_t count, size_t elementSize) {
  if (arena == nullptr) return mxCalloc(count, elementSize);
  if (elementSize != 0 && count > SIZE_MAX / elementSize) return nullptr;
  const size_t bytes = count * elementSize;
  if (!fitsArena(count, elementSize)) {
    return arenaAllocateLarge(arena, bytes, BlockCharge{bytes, bytes, 0}, nullptr);
  }
  void* storage = arenaAllocate(arena, bytes);
  return storage == nullptr ? nullptr : std::memset(storage, 0, bytes);
}

void* emlrtCallocMex(size_t count, size_t elementSize) {
  return callocFrom(openCallArena(), count, elementSize);
}

void* growthStorage(const CallFrame* frame, const ErrorSiteInfo* site, const char* name,
                    const void* record, size_t capacity, size_t numel, size_t elementSize) {
  CallArena* arena = openCallArena();
  if (arena == nullptr || (fitsArena(capacity, elementSize) && !arenaHandsOver(arena, record))) {
    return callocFrom(arena, capacity, elementSize);
  }
  const bool result = arenaHandsOver(arena, record);
  const uint64_t used = uint64_t(numel) * elementSize;
  const BlockCharge charge{uint64_t(capacity) * elementSize, used,
                           result ? used * uint64_t(host::resultCopies() - 1) : 0};
  admitGrowth(frame, site, name, numel, capacity, charge, result, *arena);
  bool zeroed = true;
  void* storage =
      arenaAllocateLarge(arena, capacity * elementSize, charge, result ? &zeroed : nullptr);
  // A result's elements are cleared here unless they read as zero already;
  // its pages beyond them stay untouched.
  if (storage != nullptr && !zeroed) std::memset(storage, 0, size_t(used));
  return storage;
}

void admitHandOver(const CallFrame* frame, int resultCount) {
  CallArena* arena = openCallArena();
  if (arena == nullptr) return;
  const uint64_t copied = arena->resultBlocks.copied;
  if (copied < kCheckedBytes) return;
  // The growth checks held the address space of the copies already; the
  // memory left to write them is known only now, unless even the most the
  // call could have written leaves room for them.
  if (arena->roomRead && arena->peakInUse + copied <= arena->room.writable) return;
  const MemoryRoom room = memoryRoom(host::memorySources());
  const bool addressSpace = copied > room.addressSpace;
  if (!addressSpace && copied <= room.writable) return;
  char need[512];
  std::snprintf(need, sizeof need, "the host copies the %d result%s asked for on return, %llu MB",
                resultCount, resultCount == 1 ? "" : "s", megabytesUp(copied));
  raiseOutOfRoom(frame, nullptr, need, addressSpace, room);
}

void emlrtFreeMex(void* storage) {
  if (storage == nullptr) return;
  CallArena* arena = openCallArena();
  if (arena != nullptr) {
    if (arenaOwns(arena, storage)) {
      arenaRelease(arena, storage);
      return;
    }
    if (arenaReleaseLarge(arena, storage)) return;
  }
  mxFree(storage);
}

int32_T emlrtSizeMulR2012b(int32_T a, int32_T b, const ErrorSiteInfo* site,
                           const CallFrame* frame) {
  int64_t product = int64_t(a) * int64_t(b);
  if (product < 0 || product > INT32_MAX) raiseSizeOverflow(frame, site);
  return int32_T(product);
}

void emlrtHeapAllocationErrorR2012b(const ErrorSiteInfo* site, const CallFrame* frame) {
  raiseOutOfMemory(frame, site);
}
