// tvvar_forecast: one simulated path of a time-varying VAR.
//
// `A` (n x (n p) x H) holds the future periods' [A_1 ... A_p], `c` the
// intercepts (n x H, or [] for none), `Ylast` the last n x p observed
// values (oldest first, Ylast(:, p) = y_T) and `U` the shocks (n x H).
// For h = 1 .. H,
//   Y(:, h) = c_h + A_1(h) y_{T+h-1} + ... + A_p(h) y_{T+h-p} + u_h,
// each element summed in that order: from c(r, h) (or 0), the products
// A_j(r, k) y(k) for j = 1 .. p and, within each j, k = 1 .. n, then
// U(r, h). `Y` is resized to n x H. Failures end the call with a
// RuntimeError.
#pragma once

#include "runtime/storage/dyn_array.h"
#include "runtime/export.h"

extern "C" RT_EXPORT void tvvar_forecast(const CallFrame* frame, const emxDynArray_real_T* A,
                                         real_T p, const emxDynArray_real_T* c,
                                         const emxDynArray_real_T* Ylast,
                                         const emxDynArray_real_T* U, emxDynArray_real_T* Y);
