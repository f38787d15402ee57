// The lag sum of one column: out(r) += A_j(r, k) x_j(k), for j = 1 .. lags
// and, within each j, k = 1 .. n, added in that order to each element of
// `out` (n values). `coefficients` holds [A_1 ... A_lags] (n x (n lags),
// column-major); x_j starts at newest + (j - 1) * stride.
//
// The loop runs over the rows innermost, so each element's sum is taken in
// the order above and the compiler may still use vector registers.
#pragma once

#include "runtime/types.h"

inline void addLagProducts(int32_T n, int32_T lags, const real_T* coefficients,
                           const real_T* newest, int64_t stride, real_T* out) {
  for (int32_T j = 0; j < lags; ++j) {
    const real_T* x = newest + stride * j;
    const real_T* block = coefficients + int64_t(n) * n * j;
    for (int32_T k = 0; k < n; ++k) {
      const real_T weight = x[k];
      const real_T* a = block + int64_t(n) * k;
      for (int32_T r = 0; r < n; ++r) out[r] += a[r] * weight;
    }
  }
}
