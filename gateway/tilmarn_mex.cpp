// Module tilmarn_mex: [Xbeta, B, betamat] = tilmarn_mex(phimat, ephimat, M, horizon).
#include "coefficients/tilmarn.h"
#include "gateway/module_exports.h"

namespace {

// Positions count across both shapes: M and horizon are scalars[2] and scalars[3], although they
// are the first two scalars.
const InputSpec kInputs[] = {{"phimat", ArgumentShape::Matrix},
                             {"ephimat", ArgumentShape::Matrix},
                             {"M", ArgumentShape::Scalar},
                             {"horizon", ArgumentShape::Scalar}};

// The kernel gets all three result records even when the caller asks for fewer outputs.
void invokeKernel(const CallFrame* frame, KernelArguments& arguments) {
  tilmarn(frame, arguments.arrays[0], arguments.arrays[1], arguments.scalars[2],
          arguments.scalars[3], arguments.results[0], arguments.results[1],
          arguments.results[2]);
}

// The 4 and 3 must match the input list and the results the invoker passes; KernelArguments has
// room for 5 and 3.
const ModuleDefinition kDefinition = {
    "tilmarn", {1, 1, "_coder_tilmarn_api", ""}, kInputs, 4, ResultKind::Matrix, 3, invokeKernel};

const ResolvedFunction kResolvedFunctions[] = {
#include "gateway/resolved_functions/tilmarn.inc"
};

}  // namespace

TVP_DEFINE_MODULE(tilmarn)
