// mexFunction: argument counts, the call, the results, and the one place
// where a RuntimeError becomes the host's error.
#include <cstring>

#include "gateway/module_template.h"
#include "runtime/storage/call_arena.h"
#include "runtime/checks/checks.h"
#include "runtime/errors/identified_errors.h"
#include "runtime/hosts/marshalling.h"
#include "runtime/hosts/host_services.h"
#include "runtime/errors/runtime_error.h"

namespace {

// The count error of a module with optional inputs.
constexpr IdentifiedMessage kInputRange = {"EMLRT:runTime:WrongNumberOfInputs",
                                           "{3}_mex takes {1} to {2} inputs."};

// What survives the catch block: plain storage, no destructors, so the
// host's error (which may unwind or jump) leaves nothing behind.
struct FailureReport {
  char identifier[sizeof RuntimeError::identifier];
  char message[sizeof RuntimeError::message];
};

void copyReport(const RuntimeError& error, FailureReport& report) {
  std::memcpy(report.identifier, error.identifier, sizeof report.identifier);
  std::memcpy(report.message, error.message, sizeof report.message);
}

// The call itself; false, with the report filled in, when it failed.
bool runCall(ModuleInstance& module, UnmarshallingFunction api, int nlhs, mxArray* plhs[],
             int nrhs, const mxArray* prhs[], FailureReport& report) {
  const ModuleDefinition& definition = module.definition;
  try {
    initializeModule(module);
    CallFrame frame{nullptr, module.rootTLS, nullptr};
    const int32_T wordLength = int32_T(std::strlen(definition.word));
    const int required = requiredInputCount(definition);
    if (required == definition.inputCount && nrhs != definition.inputCount) {
      emlrtErrMsgIdAndTxt(&frame, "EMLRT:runTime:WrongNumberOfInputs", 5, kInt32ArgumentClass,
                          definition.inputCount, kTextArgumentClass, wordLength, definition.word);
    }
    if (nrhs < required || nrhs > definition.inputCount) {
      raiseIdentifiedError(&frame, nullptr, kInputRange, 7, kInt32ArgumentClass, required,
                           kInt32ArgumentClass, definition.inputCount, kTextArgumentClass,
                           wordLength, definition.word);
    }
    if (nlhs > definition.outputCount) {
      emlrtErrMsgIdAndTxt(&frame, "EMLRT:runTime:TooManyOutputArguments", 3, kTextArgumentClass,
                          wordLength, definition.word);
    }
    const mxArray* inputs[KernelArguments::kMaxInputs] = {};
    for (int k = 0; k < nrhs; ++k) {
      inputs[k] = prhs[k];
      pollInterrupt(&frame);
    }
    // A call that asks for no output still returns the first one; results
    // nobody asked for are computed but never become host arrays.
    const int returned = nlhs > 1 ? nlhs : 1;
    const mxArray* outputs[KernelArguments::kMaxOutputs] = {};
    api(inputs, returned, outputs);
    emlrtReturnArrays(returned, plhs, outputs);
    terminateModule(module);
    return true;
  } catch (const RuntimeError& error) {
    copyReport(error, report);
    emlrtDestroyRootTLS(&module.rootTLS);  // a failed call must not leak its root
    return false;
  }
}

}  // namespace

void runGateway(ModuleInstance& module, void (*exitHook)(), UnmarshallingFunction api, int nlhs,
                mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  FailureReport report;
  bool succeeded;
  // The host's own error (under MATLAB, an allocation or a host call that
  // fails) passes through the module's frames uncaught. On Linux their
  // cleanups run; under Windows none does, and what they would have set
  // right is set right here and by initializeModule, which replaces the
  // root the call left. Either way the host frees what the call allocated.
  forgetAbandonedArenas();
  host::registerExitHook(exitHook);
  {
    // Closed before the host's error, which may unwind or jump past it.
    CallArenaScope arena;
    succeeded = runCall(module, api, nlhs, plhs, nrhs, prhs, report);
  }
  if (!succeeded) host::raiseError(report.identifier, report.message);
}
