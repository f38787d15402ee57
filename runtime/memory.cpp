#include "runtime/memory.h"

#include <cstdint>

#include "runtime/errors.h"
#include "runtime/host_mex.h"

void* emlrtMallocMex(size_t bytes) { return mxMalloc(bytes); }

void* emlrtCallocMex(size_t count, size_t elementSize) { return mxCalloc(count, elementSize); }

void emlrtFreeMex(void* storage) {
  if (storage != nullptr) mxFree(storage);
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
