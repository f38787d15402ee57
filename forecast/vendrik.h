// vendrik: one simulated forecast path of `horizon` steps.
//
// Row s of `postphi` (R1 x na) holds the lag coefficients of step s and row
// s of `postfhi` (R2 x nf) the weights of the path's nf preceding values;
// the path starts with the last nf values of `ystar` (length T). At every
// step the lag polynomial is expanded into moving-average weights up to lag
// ne, the length of the shock column `eplus`, and the step's value is the
// weighted sum of the remaining shocks plus the weighted preceding values
// (see forecast/forecast_path.h). `forecasts` is resized to 1 x horizon.
// Failures end the call with a RuntimeError.
#pragma once

#include "runtime/storage/dyn_array.h"
#include "runtime/export.h"

extern "C" RT_EXPORT void vendrik(const CallFrame* frame, const emxDynArray_real_T* postphi,
                                  const emxDynArray_real_T* postfhi,
                                  const emxDynArray_real_T* eplus, real_T horizon,
                                  const emxDynArray_real_T* ystar,
                                  emxDynArray_real_T* forecasts);
