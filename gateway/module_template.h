// The module template: lifecycle, the gateway mexFunction and the
// unmarshalling that every module shares. A module file describes its
// argument and result lists and instantiates the template in a few lines.
#pragma once

#include "runtime/call_frame.h"
#include "runtime/dyn_array.h"
#include "runtime/host_mex.h"
#include "runtime/lifecycle.h"

enum class ArgumentShape { Scalar, Column, Matrix };

struct InputSpec {
  const char* name;
  ArgumentShape shape;
};

enum class ResultKind { Scalar, Matrix };

// The converted arguments and the results of one kernel call, by position.
struct KernelArguments {
  static constexpr int kMaxInputs = 5;
  static constexpr int kMaxOutputs = 3;
  const emxDynArray_real_T* arrays[kMaxInputs];  // dynamic inputs; null for scalars
  real_T scalars[kMaxInputs];                    // scalar inputs
  emxDynArray_real_T* results[kMaxOutputs];      // matrix results
  real_T scalarResult;                           // the scalar result
};

using KernelInvoker = void (*)(const CallFrame* frame, KernelArguments& arguments);

struct ModuleDefinition {
  const char* word;
  ErrorSiteInfo creationSite;  // line 1, column 1 of the unmarshalling function
  const InputSpec* inputs;
  int inputCount;
  ResultKind resultKind;
  int outputCount;
  KernelInvoker invoke;
};

// One module's global state: its context and run-time root.
struct ModuleInstance {
  const ModuleDefinition& definition;
  ModuleContext context;
  void* rootTLS;
};

// The context record every module hands to the run-time.
constexpr ModuleContext moduleContext(const char* word) {
  return ModuleContext{true, false, 0x2015Au, nullptr, word, nullptr, false,
                       {0x7A3B9C21u, 0x5E1D4F08u, 0xC4A2B7E3u, 0x19F06D5Au}, nullptr};
}

// Fills the first `wanted` output slots.
using UnmarshallingFunction = void (*)(const mxArray* const inputs[], int wanted,
                                       const mxArray* outputs[]);

void initializeModule(ModuleInstance& module);
void terminateModule(ModuleInstance& module);
void atexitModule(ModuleInstance& module);

// The body of `_coder_<word>_api`: import the inputs (borrowing their
// storage), run the kernel, export the first `wanted` results (handing
// storage over). The kernel computes every result whatever `wanted` is.
void unmarshalAndRun(ModuleInstance& module, const mxArray* const inputs[], int wanted,
                     const mxArray* outputs[]);

// The body of mexFunction.
void runGateway(ModuleInstance& module, void (*exitHook)(), UnmarshallingFunction api, int nlhs,
                mxArray* plhs[], int nrhs, const mxArray* prhs[]);
