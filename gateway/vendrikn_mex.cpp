// Module vendrikn_mex: forecasts = vendrikn_mex(postphi, postfhi, eplus, horizon, ystar).
#include "forecast/vendrikn.h"
#include "gateway/module_template.h"
#include "gateway/properties_record.h"
#include "runtime/toolbox_paths.h"

namespace {

const InputSpec kInputs[] = {{"postphi", ArgumentShape::Matrix},
                             {"postfhi", ArgumentShape::Matrix},
                             {"eplus", ArgumentShape::Column},
                             {"horizon", ArgumentShape::Scalar},
                             {"ystar", ArgumentShape::Column}};

void invokeKernel(const CallFrame* frame, KernelArguments& arguments) {
  vendrikn(frame, arguments.arrays[0], arguments.arrays[1], arguments.arrays[2],
           arguments.scalars[3], arguments.arrays[4], arguments.results[0]);
}

const ModuleDefinition kDefinition = {
    "vendrikn", {1, 1, "_coder_vendrikn_api", ""}, kInputs, 5, ResultKind::Matrix, 1, invokeKernel};

const ResolvedFunction kResolvedFunctions[] = {
#include "gateway/resolved_functions/forecast.inc"
};

ModuleInstance module = {kDefinition, moduleContext("vendrikn"), nullptr};

void _coder_vendrikn_api(const mxArray* const inputs[], const mxArray* outputs[]) {
  unmarshalAndRun(module, inputs, outputs);
}

}  // namespace

extern "C" {

RT_EXPORT void vendrikn_initialize() { initializeModule(module); }
RT_EXPORT void vendrikn_terminate() { terminateModule(module); }
RT_EXPORT void vendrikn_atexit() { atexitModule(module); }

RT_EXPORT void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  runGateway(module, vendrikn_atexit, _coder_vendrikn_api, nlhs, plhs, nrhs, prhs);
}

RT_EXPORT mxArray* emlrtMexFcnProperties() {
  return buildPropertiesRecord(kDefinition, kResolvedFunctions, ENTRY_POINT_FILE("vendrikn"));
}

}  // extern "C"
