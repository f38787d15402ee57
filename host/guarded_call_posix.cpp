// The call of a gateway elsewhere: the host's error is a C++ exception of
// the host's own run-time, which mexhostCall catches, so nothing else
// ever stops the call.
#include "host_state.h"

extern "C" void* mexhostGuardedCall(void (*body)(void*), void* argument) {
  body(argument);
  return nullptr;
}
