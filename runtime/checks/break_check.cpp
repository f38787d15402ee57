// The interrupt poll of generated loops: when the host reports Ctrl-C, the
// call ends with EMLRT:runTime:UserInterrupt.
#include "runtime/checks/checks.h"
#include "runtime/errors/errors.h"
#include "runtime/hosts/host_services.h"

namespace {
const uint8_T kNoInterrupt = 0;
}

// Until a module initialises, polls read a byte that is never set, so
// native callers that never initialise a module poll safely.
const volatile uint8_T* breakCheckFlag = &kNoInterrupt;

void emlrtBreakCheckR2012b(const CallFrame* frame) {
  if (!host::interruptRequested()) return;
  RuntimeError error = makeError(CheckKind::Interrupt, "EMLRT:runTime:UserInterrupt");
  raiseRuntimeError(frame, error);
}
