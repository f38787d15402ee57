// Module tilmarn_mex: [Xbeta, B, betamat] = tilmarn_mex(phimat, ephimat, M, horizon).
#include "coefficients/tilmarn.h"
#include "gateway/module_template.h"
#include "gateway/properties_record.h"
#include "runtime/toolbox_paths.h"

namespace {

const InputSpec kInputs[] = {{"phimat", ArgumentShape::Matrix},
                             {"ephimat", ArgumentShape::Matrix},
                             {"M", ArgumentShape::Scalar},
                             {"horizon", ArgumentShape::Scalar}};

void invokeKernel(const CallFrame* frame, KernelArguments& arguments) {
  tilmarn(frame, arguments.arrays[0], arguments.arrays[1], arguments.scalars[2],
          arguments.scalars[3], arguments.results[0], arguments.results[1],
          arguments.results[2]);
}

const ModuleDefinition kDefinition = {
    "tilmarn", {1, 1, "_coder_tilmarn_api", ""}, kInputs, 4, ResultKind::Matrix, 3, invokeKernel};

const ResolvedFunction kResolvedFunctions[] = {
#include "gateway/resolved_functions/tilmarn.inc"
};

ModuleInstance module = {kDefinition, moduleContext("tilmarn"), nullptr};

void _coder_tilmarn_api(const mxArray* const inputs[], const mxArray* outputs[]) {
  unmarshalAndRun(module, inputs, outputs);
}

}  // namespace

extern "C" {

RT_EXPORT void tilmarn_initialize() { initializeModule(module); }
RT_EXPORT void tilmarn_terminate() { terminateModule(module); }
RT_EXPORT void tilmarn_atexit() { atexitModule(module); }

RT_EXPORT void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  runGateway(module, tilmarn_atexit, _coder_tilmarn_api, nlhs, plhs, nrhs, prhs);
}

RT_EXPORT mxArray* emlrtMexFcnProperties() {
  return buildPropertiesRecord(kDefinition, kResolvedFunctions, ENTRY_POINT_FILE("tilmarn"));
}

}  // extern "C"
