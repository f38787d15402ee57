// Module tvvar_forecast_mex: Y = tvvar_forecast_mex(A, p, c, Ylast, U).
#include "gateway/module_exports.h"
#include "tvvar/tvvar_forecast.h"

namespace {

// A is declared with three extents because hosts drop a trailing singleton: a 2 x 4 x 1 array
// arrives as 2 x 4, and its record still has three extents.
const InputSpec kInputs[] = {arrayInput("A", 3),
                             {"p", ArgumentShape::Scalar},
                             {"c", ArgumentShape::Matrix},
                             {"Ylast", ArgumentShape::Matrix},
                             {"U", ArgumentShape::Matrix}};

// The scalar p sits between arrays, so arrays[1] is null and is skipped here.
void invokeKernel(const CallFrame* frame, KernelArguments& arguments) {
  tvvar_forecast(frame, arguments.arrays[0], arguments.scalars[1], arguments.arrays[2],
                 arguments.arrays[3], arguments.arrays[4], arguments.results[0]);
}

const ModuleDefinition kDefinition = {"tvvar_forecast", {1, 1, "_coder_tvvar_forecast_api", ""},
                                      kInputs, 5, ResultKind::Matrix, 1, invokeKernel};

const ResolvedFunction kResolvedFunctions[] = {
#include "gateway/resolved_functions/tvvar_forecast.inc"
};

}  // namespace

// The entry point is a source file of the tree, so its path is given outright and ends up after
// "[E]" in the properties record.
TVP_DEFINE_MODULE_AT(tvvar_forecast, "tvvar/tvvar_forecast.cpp")
