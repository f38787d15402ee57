// Module tvvar_maxmod_mex: [m, mt] = tvvar_maxmod_mex(A, p).
#include "gateway/module_exports.h"
#include "tvvar/tvvar_maxmod.h"

namespace {

const InputSpec kInputs[] = {arrayInput("A", 3), {"p", ArgumentShape::Scalar}};
const ResultSpec kResults[] = {{ArgumentShape::Scalar}, {ArgumentShape::Matrix}};

void invokeKernel(const CallFrame* frame, KernelArguments& arguments) {
  // A result goes to the slot of its place in kResults: the scalar to scalarResults[0], the matrix
  // to results[1]. A null results[k] is how unmarshalAndRun tells a scalar.
  tvvar_maxmod(frame, arguments.arrays[0], arguments.scalars[1], &arguments.scalarResults[0],
               arguments.results[1]);
}

// The counts 2 and 2 bound the loops over kInputs and kResults, so they must match those tables.
const ModuleDefinition kDefinition = {"tvvar_maxmod", {1, 1, "_coder_tvvar_maxmod_api", ""},
                                      kInputs, 2, ResultKind::Listed, 2, invokeKernel, kResults};

const ResolvedFunction kResolvedFunctions[] = {
#include "gateway/resolved_functions/tvvar.inc"
};

}  // namespace

TVP_DEFINE_MODULE_AT(tvvar_maxmod, "tvvar/tvvar_maxmod.cpp")
