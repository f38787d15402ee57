// Interrupts on the standalone host: its own byte and request; blocks the
// run-time carves for itself count as the host's allocations.
#include "runtime/host_services.h"
#include "mexhost.h"

namespace host {

const volatile uint8_T* interruptFlag() { return mexhostInterruptFlag(); }

bool takeInterruptRequest() { return mexhostTakeInterruptRequest(); }

bool admitBlock(size_t bytes) { return mexhostAdmitBlock(bytes); }

}  // namespace host
