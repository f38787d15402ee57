// sum: the row sum of the forecast kernels.
//
// Adds the n values of an r x n record x (r = 1 for every caller) from left
// to right, x(1) + x(2) + ... + x(n), never reordered, so that a path's
// values are reproducible bit for bit. A 1 x 0 row sums to 0.0; a 0 x 0
// record raises "Coder:toolbox:UnsupportedSpecialEmpty", and a row whose
// loop counter would overflow raises "Coder:toolbox:int_forloop_overflow".
#pragma once

#include "runtime/storage/dyn_array.h"
#include "runtime/errors/site_words.h"

// Whether sum fails for an r x n record: a 0 x 0 one, or a row too long
// for its loop counter.
inline bool sumFails(int32_T rows, int32_T n) { return (rows == 0 && n == 0) || n > 2147483646; }

// The failure of sum for an r x n record that fails, reported within the
// library's own call chain below `frame`. A kernel that adds products up
// as it forms them tests their count with sumFails and raises this where
// it would have called sum.
[[noreturn]] void raiseSumFailure(const CallFrame* frame, int32_T rows, int32_T n);

// The sum inline, since it runs in the forecast kernels' inner loops; only
// a record that fails leaves it.
inline real_T sum(const CallFrame* frame, const emxDynArray_real_T* x) {
  const int32_T n = x->size[1];
  if (sumFails(x->size[0], n)) raiseSumFailure(frame, x->size[0], n);
  if (n == 0) return 0.0;
  const real_T* values = x->data;
  real_T y = values[0];
  for (int32_T k = 1; k < n; ++k) y += values[k];
  return y;
}

// What the row sum's failing site tells the caller.
extern const SiteWordsTable kSumWords;
