#include "runtime/memory.h"

#include <cstdint>
#include <cstring>

#include "runtime/call_arena.h"
#include "runtime/errors.h"
#include "runtime/host_mex.h"

void* emlrtMallocMex(size_t bytes) {
  CallArena* arena = openCallArena();
  if (arena != nullptr && bytes <= kLargestArenaBlock) return arenaAllocate(arena, bytes);
  return mxMalloc(bytes);
}

void* callocFrom(CallArena* arena, size_t count, size_t elementSize) {
  if (arena != nullptr && elementSize <= kLargestArenaBlock &&
      count <= kLargestArenaBlock / (elementSize == 0 ? 1 : elementSize)) {
    const size_t bytes = count * elementSize;
    void* storage = arenaAllocate(arena, bytes);
    return storage == nullptr ? nullptr : std::memset(storage, 0, bytes);
  }
  return mxCalloc(count, elementSize);
}

void* emlrtCallocMex(size_t count, size_t elementSize) {
  return callocFrom(openCallArena(), count, elementSize);
}

void emlrtFreeMex(void* storage) {
  if (storage == nullptr) return;
  CallArena* arena = openCallArena();
  if (arena != nullptr && arenaOwns(arena, storage)) {
    arenaRelease(arena, storage);
    return;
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
