// Module vendrikn_mex: forecasts = vendrikn_mex(postphi, postfhi, eplus, horizon, ystar).
#include "forecast/vendrikn.h"
#include "gateway/module_exports.h"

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

}  // namespace

TVP_DEFINE_MODULE(vendrikn)
