// sum: the row sum of the forecast kernels.
//
// Adds the n values of an r x n record x (r = 1 for every caller) from left
// to right, x(1) + x(2) + ... + x(n), never reordered, so that a path's
// values are reproducible bit for bit. A 1 x 0 row sums to 0.0; a 0 x 0
// record raises "Coder:toolbox:UnsupportedSpecialEmpty", and a row whose
// loop counter would overflow raises "Coder:toolbox:int_forloop_overflow".
#pragma once

#include "runtime/dyn_array.h"

real_T sum(const CallFrame* frame, const emxDynArray_real_T* x);
