// Module vendrik_mex: forecasts = vendrik_mex(postphi, postfhi, eplus, horizon, ystar).
#include "forecast/vendrik.h"
#include "gateway/module_exports.h"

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

}  // namespace

TVP_DEFINE_MODULE(vendrik)
