// Module orvane_mex: result = orvane_mex(parvec, p).
#include "gateway/module_template.h"
#include "gateway/properties_record.h"
#include "runtime/toolbox_paths.h"
#include "roots/orvane.h"

namespace {

const InputSpec kInputs[] = {{"parvec", ArgumentShape::Column}, {"p", ArgumentShape::Scalar}};

void invokeKernel(const CallFrame* frame, KernelArguments& arguments) {
  arguments.scalarResult = orvane(frame, arguments.arrays[0], arguments.scalars[1]);
}

const ModuleDefinition kDefinition = {
    "orvane", {1, 1, "_coder_orvane_api", ""}, kInputs, 2, ResultKind::Scalar, 1, invokeKernel};

const ResolvedFunction kResolvedFunctions[] = {
#include "gateway/resolved_functions/roots.inc"
};

ModuleInstance module = {kDefinition, moduleContext("orvane"), nullptr};

void _coder_orvane_api(const mxArray* const inputs[], const mxArray* outputs[]) {
  unmarshalAndRun(module, inputs, outputs);
}

}  // namespace

extern "C" {

RT_EXPORT void orvane_initialize() { initializeModule(module); }
RT_EXPORT void orvane_terminate() { terminateModule(module); }
RT_EXPORT void orvane_atexit() { atexitModule(module); }

RT_EXPORT void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  runGateway(module, orvane_atexit, _coder_orvane_api, nlhs, plhs, nrhs, prhs);
}

RT_EXPORT mxArray* emlrtMexFcnProperties() {
  return buildPropertiesRecord(kDefinition, kResolvedFunctions, ENTRY_POINT_FILE("orvane"));
}

}  // extern "C"
