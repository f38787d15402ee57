// Module tilmar_mex: [Xbeta, B] = tilmar_mex(phivec, s).
#include "coefficients/tilmar.h"
#include "gateway/module_template.h"
#include "gateway/properties_record.h"
#include "runtime/toolbox_paths.h"

namespace {

const InputSpec kInputs[] = {{"phivec", ArgumentShape::Column}, {"s", ArgumentShape::Scalar}};

void invokeKernel(const CallFrame* frame, KernelArguments& arguments) {
  tilmar(frame, arguments.arrays[0], arguments.scalars[1], arguments.results[0],
         arguments.results[1]);
}

const ModuleDefinition kDefinition = {
    "tilmar", {1, 1, "_coder_tilmar_api", ""}, kInputs, 2, ResultKind::Matrix, 2, invokeKernel};

const ResolvedFunction kResolvedFunctions[] = {
#include "gateway/resolved_functions/tilmar.inc"
};

ModuleInstance module = {kDefinition, moduleContext("tilmar"), nullptr};

void _coder_tilmar_api(const mxArray* const inputs[], const mxArray* outputs[]) {
  unmarshalAndRun(module, inputs, outputs);
}

}  // namespace

extern "C" {

RT_EXPORT void tilmar_initialize() { initializeModule(module); }
RT_EXPORT void tilmar_terminate() { terminateModule(module); }
RT_EXPORT void tilmar_atexit() { atexitModule(module); }

RT_EXPORT void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  runGateway(module, tilmar_atexit, _coder_tilmar_api, nlhs, plhs, nrhs, prhs);
}

RT_EXPORT mxArray* emlrtMexFcnProperties() {
  return buildPropertiesRecord(kDefinition, kResolvedFunctions, ENTRY_POINT_FILE("tilmar"));
}

}  // extern "C"
