// tilmarn: moving-average weight matrices from products of companion
// matrices.
//
// `phimat` (T x s) holds one row of lag coefficients per sample period,
// `ephimat` (E x s) the rows of the periods after the sample. For every
// period i = 1 .. T + horizon the kernel starts from the companion matrix
// of row i, multiplies it on the left by the companion matrices of rows
// i + 1 .. i + M one at a time, and records 1 and the (1, 1) element of
// every partial product in the weight row beta (T + 1 entries, zeros
// after the last product). Sample periods fill row i of the T x T outputs
// (Xbeta(i, c) = beta(T + 1 - i + c) for c <= i; B unit upper triangular,
// B(i, c) = beta(c - i + 1) for c > i); later periods fill row i - T of
// betamat (horizon x (M + 1)) with beta(1 .. M + 1). Products of 2 x 2 and
// larger matrices go to the BLAS. Failures end the call with a
// RuntimeError.
#pragma once

#include "runtime/storage/dyn_array.h"
#include "runtime/export.h"

extern "C" RT_EXPORT void tilmarn(const CallFrame* frame, const emxDynArray_real_T* phimat,
                                  const emxDynArray_real_T* ephimat, real_T M, real_T horizon,
                                  emxDynArray_real_T* Xbeta, emxDynArray_real_T* B,
                                  emxDynArray_real_T* betamat);
