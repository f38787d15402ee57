// Octave as host. Errors are raised through Octave's error() with a struct
// so the message stays exactly as written (mexErrMsgIdAndTxt would prefix
// the module's name); Octave has no "message" function, so warnings call
// warning(id, "%s", text); interrupts read octave_interrupt_state.
#include <octave/quit.h>

#include "runtime/host_services.h"
#include "runtime/host_mex.h"

namespace host {

// Octave reports "ignoring const execution_exception& while preparing to
// exit" at shutdown for a module that registered an exit hook and later
// raised an error. The hook has nothing to release (every call destroys
// its run-time root), so it is not registered here.
void registerExitHook(void (*hook)()) { (void)hook; }

bool admitBlock(size_t bytes) {
  (void)bytes;
  return true;
}

const volatile uint8_T* interruptFlag() {
  // Its low byte is non-zero whenever an interrupt is pending.
  return reinterpret_cast<const volatile uint8_T*>(&octave_interrupt_state);
}

bool takeInterruptRequest() {
  if (octave_interrupt_state <= 0) return false;
  octave_interrupt_state = 0;  // the interrupt error below answers the request
  return true;
}

void raiseError(const char* identifier, const char* message) {
  const char* fields[] = {"message", "identifier"};
  mxArray* report = mxCreateStructMatrix(1, 1, 2, fields);
  mxSetFieldByNumber(report, 0, 0, mxCreateString(message));
  mxSetFieldByNumber(report, 0, 1, mxCreateString(identifier));
  mexCallMATLAB(0, nullptr, 1, &report, "error");
  mexErrMsgIdAndTxt(identifier, "%s", message);  // not reached: error() does not return
  __builtin_unreachable();
}

void warn(const CallFrame* frame, const char* identifier, const char* message,
          const ErrorSiteInfo* messageSite, const ErrorSiteInfo* warningSite) {
  (void)frame;
  (void)messageSite;
  (void)warningSite;
  mxArray* arguments[] = {mxCreateString(identifier), mxCreateString("%s"),
                          mxCreateString(message)};
  mexCallMATLAB(0, nullptr, 3, arguments, "warning");
  for (mxArray* argument : arguments) mxDestroyArray(argument);
}

}  // namespace host
