// Module tvvar_irf_mex: Phi = tvvar_irf_mex(A, p, H) or tvvar_irf_mex(A, p, H, S).
#include "gateway/module_exports.h"
#include "tvvar/tvvar_irf.h"

namespace {

// S must stay last: requiredInputCount returns the place of the first optional input, here 3, and
// whatever follows it counts as optional too.
const InputSpec kInputs[] = {arrayInput("A", 3), {"p", ArgumentShape::Scalar},
                             {"H", ArgumentShape::Scalar}, optionalArray("S", 3)};
const ResultSpec kResults[] = {{ArgumentShape::Array, 4}};

void invokeKernel(const CallFrame* frame, KernelArguments& arguments) {
  // When S is left out, arrays[3] is still a record made by emxInit_real_T, not null; nothing was
  // imported into it.
  tvvar_irf(frame, arguments.arrays[0], arguments.scalars[1], arguments.scalars[2],
            arguments.arrays[3], arguments.results[0]);
}

const ModuleDefinition kDefinition = {"tvvar_irf", {1, 1, "_coder_tvvar_irf_api", ""},
                                      kInputs, 4, ResultKind::Listed, 1, invokeKernel, kResults};

const ResolvedFunction kResolvedFunctions[] = {
#include "gateway/resolved_functions/tvvar_responses.inc"
};

}  // namespace

TVP_DEFINE_MODULE_AT(tvvar_irf, "tvvar/tvvar_irf.cpp")
