// Module tvvar_stable_mex: [ok, first] = tvvar_stable_mex(A, p, bound),
// bound 1 when left out.
#include "gateway/module_exports.h"
#include "tvvar/tvvar_stable.h"

namespace {

// A call without bound has a null input there, and unmarshalAndRun then puts the 1.0 given here
// into scalars[2].
const InputSpec kInputs[] = {arrayInput("A", 3), {"p", ArgumentShape::Scalar},
                             optionalScalar("bound", 1.0)};
const ResultSpec kResults[] = {{ArgumentShape::Scalar}, {ArgumentShape::Scalar}};

void invokeKernel(const CallFrame* frame, KernelArguments& arguments) {
  // Both results are scalars, so no output record or call arena is made. The kernel gets both
  // addresses even when the caller wants one result, and just the wanted ones are exported.
  tvvar_stable(frame, arguments.arrays[0], arguments.scalars[1], arguments.scalars[2],
               &arguments.scalarResults[0], &arguments.scalarResults[1]);
}

const ModuleDefinition kDefinition = {"tvvar_stable", {1, 1, "_coder_tvvar_stable_api", ""},
                                      kInputs, 3, ResultKind::Listed, 2, invokeKernel, kResults};

const ResolvedFunction kResolvedFunctions[] = {
#include "gateway/resolved_functions/tvvar.inc"
};

}  // namespace

TVP_DEFINE_MODULE_AT(tvvar_stable, "tvvar/tvvar_stable.cpp")
