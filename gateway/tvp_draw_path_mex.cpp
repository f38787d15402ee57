// Module tvp_draw_path_mex:
//   [B, loglik] = tvp_draw_path_mex(Y, X, Sigma, Q, b0, P0, Z)
//   [B, loglik, accepted, tries] = tvp_draw_path_mex(Y, X, Sigma, Q, b0, P0, Z, p, bound),
// p 0 (no stability truncation) and bound 1 when left out.
#include "gateway/module_exports.h"
#include "statespace/tvp_draw_path.h"

namespace {

const InputSpec kInputs[] = {{"Y", ArgumentShape::Matrix},
                             arrayInput("X", 3),
                             arrayInput("Sigma", 3),
                             {"Q", ArgumentShape::Matrix},
                             {"b0", ArgumentShape::Column},
                             {"P0", ArgumentShape::Matrix},
                             arrayInput("Z", 3),
                             optionalScalar("p", 0.0),
                             optionalScalar("bound", 1.0)};
const ResultSpec kResults[] = {{ArgumentShape::Matrix},
                               {ArgumentShape::Scalar},
                               {ArgumentShape::Scalar},
                               {ArgumentShape::Scalar}};

void invokeKernel(const CallFrame* frame, KernelArguments& arguments) {
  tvp_draw_path(frame, arguments.arrays[0], arguments.arrays[1], arguments.arrays[2],
                arguments.arrays[3], arguments.arrays[4], arguments.arrays[5],
                arguments.arrays[6], arguments.scalars[7], arguments.scalars[8],
                arguments.results[0], &arguments.scalarResults[1],
                &arguments.scalarResults[2], &arguments.scalarResults[3]);
}

const ModuleDefinition kDefinition = {"tvp_draw_path", {1, 1, "_coder_tvp_draw_path_api", ""},
                                      kInputs, 9, ResultKind::Listed, 4, invokeKernel, kResults};

const ResolvedFunction kResolvedFunctions[] = {
#include "gateway/resolved_functions/tvp_draw_path.inc"
};

}  // namespace

TVP_DEFINE_MODULE_AT(tvp_draw_path, "statespace/tvp_draw_path.cpp")
