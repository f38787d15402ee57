// Interrupts and blocks under MATLAB: the documented MEX API gives no
// interrupt state, so the byte is never set and polls never interrupt.
#include "runtime/host_services.h"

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

}  // namespace host
