// The module template: lifecycle, the gateway mexFunction and the
// unmarshalling that every module shares. A module file describes its
// argument and result lists and instantiates the template in a few lines.
#pragma once

#include "runtime/errors/call_frame.h"
#include "runtime/storage/dyn_array.h"
#include "runtime/hosts/host_mex.h"
#include "runtime/hosts/root_lifecycle.h"

// Array: a real double array of up to `dimensions` extents. The hosts
// drop trailing singleton extents, so an n x m matrix is also an
// n x m x 1 array; its record always has `dimensions` extents.
enum class ArgumentShape { Scalar, Column, Matrix, Array };

struct InputSpec {
  const char* name;
  ArgumentShape shape;
  int32_T dimensions = 0;   // Array: the most extents, 3 to 8; ignored otherwise
  bool optional = false;    // may be left out, as may every input after it
  real_T defaultValue = 0;  // a left-out scalar's value
};

// Every way an input can be declared, so a module's list reads as its
// signature.
constexpr InputSpec arrayInput(const char* name, int32_T dimensions) {
  return InputSpec{name, ArgumentShape::Array, dimensions, false, 0.0};
}
constexpr InputSpec optionalScalar(const char* name, real_T defaultValue) {
  return InputSpec{name, ArgumentShape::Scalar, 0, true, defaultValue};
}
// A left-out optional array keeps an empty record; KernelArguments::present
// tells it from an empty array the caller passed.
constexpr InputSpec optionalArray(const char* name, int32_T dimensions) {
  return InputSpec{name, ArgumentShape::Array, dimensions, true, 0.0};
}
constexpr InputSpec optionalMatrix(const char* name) {
  return InputSpec{name, ArgumentShape::Matrix, 0, true, 0.0};
}

// Scalar: one scalar result. Matrix: every result a 2-D array. Listed:
// each result as `ModuleDefinition::results` describes it.
enum class ResultKind { Scalar, Matrix, Listed };

// One result of a Listed module: a scalar, or an array of `dimensions`
// extents (Array; Matrix means 2) that the kernel grows.
struct ResultSpec {
  ArgumentShape shape;
  int32_T dimensions = 2;
};

// The converted arguments and the results of one kernel call, by position.
struct KernelArguments {
  static constexpr int kMaxInputs = 9;
  static constexpr int kMaxOutputs = 4;
  const emxDynArray_real_T* arrays[kMaxInputs];  // dynamic inputs; null for scalars
  real_T scalars[kMaxInputs];                    // scalar inputs
  bool present[kMaxInputs];                      // false for a left-out optional input
  emxDynArray_real_T* results[kMaxOutputs];      // array results; null for scalars
  real_T scalarResults[kMaxOutputs];             // scalar results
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
  const ResultSpec* results = nullptr;  // one per output when resultKind is Listed
};

// The number of inputs a call must pass: those before the first optional.
int requiredInputCount(const ModuleDefinition& definition);

// Output k's shape, whatever way the module declared its results.
ResultSpec resultSpec(const ModuleDefinition& definition, int k);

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
// A left-out optional input is a null entry of `inputs`.
void unmarshalAndRun(ModuleInstance& module, const mxArray* const inputs[], int wanted,
                     const mxArray* outputs[]);

// The body of mexFunction.
void runGateway(ModuleInstance& module, void (*exitHook)(), UnmarshallingFunction api, int nlhs,
                mxArray* plhs[], int nrhs, const mxArray* prhs[]);
