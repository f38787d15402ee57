/*
 * Serves plain, zeroed and growth allocations, and releases, by choosing between the thread's open
 * arena and the host. With no arena open, requests go straight to the host; with one, small blocks
 * are carved from it and larger zeroed blocks go through arenaAllocateLarge. A pointer does not
 * say where it came from, so release asks the arena first and falls back to mxFree. Growth also
 * weighs large requests against what the process can obtain, using totals the arena keeps for the
 * call.
 */
#include "runtime/memory.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "runtime/call_arena.h"
#include "runtime/errors.h"
#include "runtime/host_mex.h"
#include "runtime/host_services.h"
#include "runtime/machine_memory.h"

namespace {

// Growth reads how much the process can still obtain only for blocks this
// large; smaller ones are charged without a look.
constexpr uint64_t kCheckedBytes = uint64_t(64) << 20;

// Divides rather than multiplies, so a huge count cannot wrap around and pass as small. With
// 8-byte elements the limit is 512 / 8 = 64 elements.
bool fitsArena(size_t count, size_t elementSize) {
  return elementSize <= kLargestArenaBlock &&
         count <= kLargestArenaBlock / (elementSize == 0 ? 1 : elementSize);
}

[[noreturn]] void raiseBeyondObtainable(const CallFrame* frame, const ErrorSiteInfo* site,
                                        const char* name, size_t numel, uint64_t needed,
                                        uint64_t obtainable) {
  // formatErrorMessage keeps a message that is already filled in, so this text replaces the
  // generic out-of-memory line.
  RuntimeError error = makeError(CheckKind::OutOfMemory, "EMLRT:runTime:OutOfMemory");
  std::snprintf(error.message, sizeof error.message,
                "Out of memory: growing %s to %zu elements needs %llu MB, more than the %llu MB "
                "this process can still obtain.",
                name == nullptr ? "an array" : name, numel,
                static_cast<unsigned long long>(needed >> 20),
                static_cast<unsigned long long>(obtainable >> 20));
  if (site != nullptr) setErrorSite(error, site->fcnName, site->lineNo, site->colNo, site->pathName);
  raiseRuntimeError(frame, error);
}

}  // namespace

void* emlrtMallocMex(size_t bytes) {
  CallArena* arena = openCallArena();
  if (arena != nullptr && bytes <= kLargestArenaBlock) return arenaAllocate(arena, bytes);
  return host::allocateBlock(bytes);
}

void* callocFrom(CallArena* arena, size_t count, size_t elementSize) {
  if (arena == nullptr) return mxCalloc(count, elementSize);
  // A byte count that would wrap is reported as a failed allocation; the zero test comes first
  // because of the division.
  if (elementSize != 0 && count > SIZE_MAX / elementSize) return nullptr;
  const size_t bytes = count * elementSize;
  if (!fitsArena(count, elementSize)) return arenaAllocateLarge(arena, bytes, bytes, nullptr);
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
  // For a result, the charge covers the elements in use times host::resultCopies(): 10,000,000
  // doubles with two copies count as 160,000,000 bytes.
  const bool result = arenaHandsOver(arena, record);
  const uint64_t used = uint64_t(numel) * elementSize;
  const uint64_t charged = used * uint64_t(result ? host::resultCopies() : 1);
  if (charged >= kCheckedBytes) {
    // Zero means not read yet, so the query waits for the first growth that is large enough to
    // check.
    if (arena->obtainable == 0) arena->obtainable = memoryProcessCanObtain();
    if (arena->charged + charged > arena->obtainable) {
      raiseBeyondObtainable(frame, site, name, numel, arena->charged + charged,
                            arena->obtainable);
    }
  }
  // Stays true for work storage, which gets a null flag and must arrive zero-filled; only a
  // result's allocation can clear it.
  bool zeroed = true;
  void* storage =
      arenaAllocateLarge(arena, capacity * elementSize, charged, result ? &zeroed : nullptr);
  // A result's elements are cleared here unless they read as zero already;
  // its pages beyond them stay untouched.
  if (storage != nullptr && !zeroed) std::memset(storage, 0, size_t(used));
  return storage;
}

void emlrtFreeMex(void* storage) {
  if (storage == nullptr) return;
  CallArena* arena = openCallArena();
  if (arena != nullptr) {
    if (arenaOwns(arena, storage)) {
      arenaRelease(arena, storage);
      return;
    }
    // Must precede mxFree, because the arena also has to drop its record of a large block.
    if (arenaReleaseLarge(arena, storage)) return;
  }
  mxFree(storage);
}

int32_T emlrtSizeMulR2012b(int32_T a, int32_T b, const ErrorSiteInfo* site,
                           const CallFrame* frame) {
  // The product is formed in 64 bits, where two 32-bit factors cannot overflow: 65536 * 32768
  // gives 2147483648 and is rejected.
  int64_t product = int64_t(a) * int64_t(b);
  if (product < 0 || product > INT32_MAX) raiseSizeOverflow(frame, site);
  return int32_T(product);
}

void emlrtHeapAllocationErrorR2012b(const ErrorSiteInfo* site, const CallFrame* frame) {
  raiseOutOfMemory(frame, site);
}
