// What the module files of vendrik_mex and vendrikn_mex share: the five
// arguments, the call of a forecast kernel with them and the resolved
// library functions of the forecast path.
#pragma once

#include "gateway/module_exports.h"

using ForecastKernel = void (*)(const CallFrame*, const emxDynArray_real_T*,
                                const emxDynArray_real_T*, const emxDynArray_real_T*, real_T,
                                const emxDynArray_real_T*, emxDynArray_real_T*);

namespace {

const InputSpec kForecastInputs[] = {{"postphi", ArgumentShape::Matrix},
                                     {"postfhi", ArgumentShape::Matrix},
                                     {"eplus", ArgumentShape::Column},
                                     {"horizon", ArgumentShape::Scalar},
                                     {"ystar", ArgumentShape::Column}};

template <ForecastKernel kernel>
void invokeForecastKernel(const CallFrame* frame, KernelArguments& arguments) {
  kernel(frame, arguments.arrays[0], arguments.arrays[1], arguments.arrays[2],
         arguments.scalars[3], arguments.arrays[4], arguments.results[0]);
}

const ResolvedFunction kResolvedFunctions[] = {
#include "gateway/resolved_functions/forecast.inc"
};

}  // namespace
