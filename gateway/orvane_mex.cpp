// Module orvane_mex: result = orvane_mex(parvec, p).
#include "gateway/module_exports.h"
#include "roots/orvane.h"

namespace {

// An input's position is its index in KernelArguments, whatever its shape: parvec is arrays[0] and
// p is scalars[1], not scalars[0].
const InputSpec kInputs[] = {{"parvec", ArgumentShape::Column}, {"p", ArgumentShape::Scalar}};

void invokeKernel(const CallFrame* frame, KernelArguments& arguments) {
  arguments.scalarResults[0] = orvane(frame, arguments.arrays[0], arguments.scalars[1]);
}

// ResultKind::Scalar goes with the invoker's write to scalarResults[0]; for a scalar, results[0]
// is null.
const ModuleDefinition kDefinition = {
    "orvane", {1, 1, "_coder_orvane_api", ""}, kInputs, 2, ResultKind::Scalar, 1, invokeKernel};

const ResolvedFunction kResolvedFunctions[] = {
#include "gateway/resolved_functions/roots.inc"
};

}  // namespace

TVP_DEFINE_MODULE(orvane)
