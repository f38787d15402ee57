// Interrupts on the standalone host: its own byte and request; blocks the
// run-time carves for itself count as the host's allocations.
#include "runtime/host_services.h"
#include "mexhost.h"
#include "runtime/host_mex.h"

namespace host {

const volatile uint8_T* interruptFlag() { return mexhostInterruptFlag(); }

bool takeInterruptRequest() { return mexhostTakeInterruptRequest(); }

bool admitBlock(size_t bytes) { return mexhostAdmitBlock(bytes); }

// Every block is the host's, so that its failure injection and live count
// reach it; its mxCalloc maps pages only when written.
void* allocateBlock(size_t bytes) { return mxMalloc(bytes); }

void* allocateWorkBlock(size_t bytes) { return mxCalloc(bytes, 1); }

// The host's mxCalloc is the C library's calloc, which maps fresh pages
// for large blocks without writing them.
void* allocateResultBlock(size_t bytes, bool* zeroed) {
  *zeroed = true;
  return mxCalloc(bytes, 1);
}

void releaseWorkBlock(void* storage) { mxFree(storage); }

int resultCopies() { return 1; }

}  // namespace host
