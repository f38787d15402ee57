// Interrupts on the standalone host: its own byte and request.
#include "runtime/host_services.h"
#include "mexhost.h"

namespace host {

const volatile uint8_T* interruptFlag() { return mexhostInterruptFlag(); }

bool takeInterruptRequest() { return mexhostTakeInterruptRequest(); }

}  // namespace host
