// The lag sum of one column: out(r) = start(r) + A_1(r, :) x_1 + ... +
// A_lags(r, :) x_lags for r = 1 .. n, each element's products added for
// j = 1 .. lags and, within each j, k = 1 .. n, in that order, to start(r)
// (0 when `start` is null; `start` may be `out`), and then `finish(r)`
// when `finish` is not null. `coefficients` holds
// [A_1 ... A_lags] (n x (n lags), column-major); x_j starts at
// newest + (j - 1) * stride.
//
// Each element's sum stays in a register until it is complete: for the
// small n of these models that is faster than sweeping whole columns.
#pragma once

#include "runtime/types.h"

inline void addLagProducts(int32_T n, int32_T lags, const real_T* coefficients,
                           const real_T* newest, int64_t stride, const real_T* start,
                           real_T* out, const real_T* finish = nullptr) {
  const int64_t block = int64_t(n) * n;
  for (int32_T r = 0; r < n; ++r) {
    real_T sum = start != nullptr ? start[r] : 0.0;
    for (int32_T j = 0; j < lags; ++j) {
      const real_T* x = newest + stride * j;
      const real_T* row = coefficients + block * j + r;
      for (int32_T k = 0; k < n; ++k) sum += row[int64_t(n) * k] * x[k];
    }
    out[r] = finish != nullptr ? sum + finish[r] : sum;
  }
}
