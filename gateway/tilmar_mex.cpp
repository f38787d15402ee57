// Module tilmar_mex: [Xbeta, B] = tilmar_mex(phivec, s).
#include "coefficients/tilmar.h"
#include "gateway/module_exports.h"

namespace {

// The order is that of the call, and the invoker indexes by it: phivec is arrays[0], s is
// scalars[1].
const InputSpec kInputs[] = {{"phivec", ArgumentShape::Column}, {"s", ArgumentShape::Scalar}};

void invokeKernel(const CallFrame* frame, KernelArguments& arguments) {
  // Results follow the output order, so Xbeta is results[0] and B is results[1].
  tilmar(frame, arguments.arrays[0], arguments.scalars[1], arguments.results[0],
         arguments.results[1]);
}

const ModuleDefinition kDefinition = {
    "tilmar", {1, 1, "_coder_tilmar_api", ""}, kInputs, 2, ResultKind::Matrix, 2, invokeKernel};

const ResolvedFunction kResolvedFunctions[] = {
#include "gateway/resolved_functions/tilmar.inc"
};

}  // namespace

TVP_DEFINE_MODULE(tilmar)
