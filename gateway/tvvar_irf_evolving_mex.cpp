// Module tvvar_irf_evolving_mex: Phi = tvvar_irf_evolving_mex(A, p, H, S).
#include "gateway/module_exports.h"
#include "tvvar/tvvar_irf_evolving.h"

namespace {

const InputSpec kInputs[] = {arrayInput("A", 3), {"p", ArgumentShape::Scalar},
                             {"H", ArgumentShape::Scalar}, arrayInput("S", 3)};
// The 4 is the extent count of the result's record, which unmarshalAndRun passes to emxInit_real_T
// before the kernel runs.
const ResultSpec kResults[] = {{ArgumentShape::Array, 4}};

void invokeKernel(const CallFrame* frame, KernelArguments& arguments) {
  // Both arrays and scalars are indexed by place in kInputs, not counted by kind: S is arrays[3]
  // although it is the second array, so reordering kInputs means changing these indices.
  tvvar_irf_evolving(frame, arguments.arrays[0], arguments.scalars[1], arguments.scalars[2],
                     arguments.arrays[3], arguments.results[0]);
}

const ModuleDefinition kDefinition = {
    "tvvar_irf_evolving", {1, 1, "_coder_tvvar_irf_evolving_api", ""}, kInputs, 4,
    ResultKind::Listed,   1,                                           invokeKernel, kResults};

const ResolvedFunction kResolvedFunctions[] = {
#include "gateway/resolved_functions/tvvar_responses.inc"
};

}  // namespace

TVP_DEFINE_MODULE_AT(tvvar_irf_evolving, "tvvar/tvvar_irf_evolving.cpp")
