// Module sv_draw_mex:
// [h, s] = sv_draw_mex(E, h, W, h0, V0, U, Z, offset, components).
#include "gateway/module_exports.h"
#include "statespace/sv_draw.h"

namespace {

// offset and components are arrays so that [] can stand for the default.
const InputSpec kInputs[] = {{"E", ArgumentShape::Matrix},
                             {"h", ArgumentShape::Matrix},
                             {"W", ArgumentShape::Matrix},
                             {"h0", ArgumentShape::Matrix},
                             {"V0", ArgumentShape::Matrix},
                             {"U", ArgumentShape::Matrix},
                             {"Z", ArgumentShape::Matrix},
                             optionalMatrix("offset"),
                             optionalMatrix("components")};

void invokeKernel(const CallFrame* frame, KernelArguments& arguments) {
  sv_draw(frame, arguments.arrays[0], arguments.arrays[1], arguments.arrays[2],
          arguments.arrays[3], arguments.arrays[4], arguments.arrays[5], arguments.arrays[6],
          arguments.arrays[7], arguments.arrays[8], arguments.results[0], arguments.results[1]);
}

const ModuleDefinition kDefinition = {"sv_draw", {1, 1, "_coder_sv_draw_api", ""},
                                      kInputs, 9, ResultKind::Matrix, 2, invokeKernel};

const ResolvedFunction kResolvedFunctions[] = {
#include "gateway/resolved_functions/sv_draw.inc"
};

}  // namespace

TVP_DEFINE_MODULE_AT(sv_draw, "statespace/sv_draw.cpp")
