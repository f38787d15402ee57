// Octave as host. Errors are raised through Octave's error() with a struct
// so the message stays exactly as written (mexErrMsgIdAndTxt would prefix
// the module's name); Octave has no "message" function, so warnings call
// warning(id, "%s", text); interrupts read octave_interrupt_state and
// leave it pending.
#include <octave/quit.h>

#include <cstdlib>

#include "runtime/hosts/fresh_mapping.h"
#include "runtime/hosts/host_services.h"
#include "runtime/hosts/host_mex.h"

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

// Octave's mxMalloc reports its own failure with an error of its own; a
// module reports it as its out-of-memory error instead.
void* allocateBlock(size_t bytes) {
  try {
    return mxMalloc(bytes);
  } catch (const octave::execution_exception&) {
    return nullptr;
  }
}

// Octave's mxMalloc hands out malloc's blocks. Whether one reads as zero
// already is decided from the block itself, and every condition that
// decision rests on is checked for it: where one fails the block is
// cleared.
void* allocateResultBlock(size_t bytes, bool* zeroed) {
  void* storage = allocateBlock(bytes);
  *zeroed = readsAsFreshMapping(storage, bytes);
  return storage;
}

// Octave's mxCalloc writes every byte (every page becomes resident) and
// fails with its own error; the C library's calloc does neither.
void* allocateWorkBlock(size_t bytes) { return std::calloc(bytes == 0 ? 1 : bytes, 1); }

void releaseWorkBlock(void* storage) { std::free(storage); }

MemorySources memorySources() { return MemorySources{}; }

// Octave copies every output into an array of its own.
int resultCopies() { return 2; }

// Octave keeps some double matrices lazily (diagonal and permutation
// matrices, ranges) and gives such a value full storage at its first
// mxGetData, replacing the array's inner form. What was read from the
// lazy form before that (its class name, its extents) is never freed:
// some 80 bytes each, every call. Taking the data first converts the value
// before anything is read; a full matrix hands out its own storage,
// uncopied. Other classes are left as they are: the argument checks
// reject them without their data.
void settleInput(const mxArray* array) {
  if (mxIsDouble(array) && !mxIsSparse(array) && !mxIsComplex(array)) (void)mxGetData(array);
}

const volatile uint8_T* interruptFlag() {
  // Its low byte is non-zero whenever an interrupt is pending.
  return reinterpret_cast<const volatile uint8_T*>(&octave_interrupt_state);
}

// The request stays pending: Octave answers it at its own next check, so
// the caller's loop stops as it does for Octave's own code, try/catch or not.
bool interruptRequested() { return octave_interrupt_state > 0; }

void raiseError(const char* identifier, const char* message) {
  if (octave_interrupt_state > 0) {
    // Octave's own code ends on a pending interrupt with Octave's interrupt,
    // which try/catch does not catch (an error would be caught, and catching
    // clears the interrupt, so the caller's loop would run on). The error
    // stays readable as the last error.
    mxArray* arguments[] = {mxCreateString(message), mxCreateString(identifier)};
    mexCallMATLAB(0, nullptr, 2, arguments, "lasterr");
    for (mxArray* argument : arguments) mxDestroyArray(argument);
    octave_handle_signal();  // throws Octave's interrupt
  }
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
