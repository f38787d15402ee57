// Module vendrik_mex: forecasts = vendrik_mex(postphi, postfhi, eplus, horizon, ystar).
#include "forecast/vendrik.h"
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
  vendrik(frame, arguments.arrays[0], arguments.arrays[1], arguments.arrays[2],
          arguments.scalars[3], arguments.arrays[4], arguments.results[0]);
}

const ModuleDefinition kDefinition = {
    "vendrik", {1, 1, "_coder_vendrik_api", ""}, kInputs, 5, ResultKind::Matrix, 1, invokeKernel};

const ResolvedFunction kResolvedFunctions[] = {
#include "gateway/resolved_functions/forecast.inc"
};

ModuleInstance module = {kDefinition, moduleContext("vendrik"), nullptr};

void _coder_vendrik_api(const mxArray* const inputs[], const mxArray* outputs[]) {
  unmarshalAndRun(module, inputs, outputs);
}

}  // namespace

extern "C" {

RT_EXPORT void vendrik_initialize() { initializeModule(module); }
RT_EXPORT void vendrik_terminate() { terminateModule(module); }
RT_EXPORT void vendrik_atexit() { atexitModule(module); }

RT_EXPORT void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  runGateway(module, vendrik_atexit, _coder_vendrik_api, nlhs, plhs, nrhs, prhs);
}

RT_EXPORT mxArray* emlrtMexFcnProperties() {
  return buildPropertiesRecord(kDefinition, kResolvedFunctions, ENTRY_POINT_FILE("vendrik"));
}

}  // extern "C"
