// isSymmetricPositiveDefinite: whether an n x n matrix (column-major) is
// finite, symmetric to within 1e-10 of its diagonal entries (the rule the
// path draw's own checks apply: |A(i, j) - A(j, i)| <= 1e-10 (|A(i, i)| +
// |A(j, j)|), so that a covariance rounding left barely asymmetric passes)
// and has a lower Cholesky factor of its lower triangle with positive
// pivots. `work` holds n x n doubles; A is not changed.
#pragma once

#include "runtime/types.h"

bool isSymmetricPositiveDefinite(const real_T* A, int32_T n, real_T* work);

// Whether an n x n matrix (column-major) is symmetric by that rule; NaN
// and Inf off the diagonal fail it.
bool isNearlySymmetric(const real_T* A, int32_T n);
