// Interrupts and blocks under MATLAB: the documented MEX API gives no
// interrupt state, so the byte is never set and polls never interrupt.
#include "runtime/host_services.h"

#include <cstdlib>

#include "runtime/host_mex.h"

namespace host {

namespace {
const uint8_T kNeverSet = 0;
}

const volatile uint8_T* interruptFlag() { return &kNeverSet; }

bool takeInterruptRequest() { return false; }

bool admitBlock(size_t bytes) {
  (void)bytes;
  return true;
}

void* allocateBlock(size_t bytes) { return mxMalloc(bytes); }

// Work arrays never reach MATLAB, so they come from the C library, whose
// calloc maps pages only when written.
void* allocateWorkBlock(size_t bytes) { return std::calloc(bytes == 0 ? 1 : bytes, 1); }

void* allocateResultBlock(size_t bytes, bool* zeroed) {
  *zeroed = false;
  return mxMalloc(bytes);
}

void releaseWorkBlock(void* storage) { std::free(storage); }

// MATLAB keeps the storage mxSetData gives it.
int resultCopies() { return 1; }

}  // namespace host
