/*
 * Accepts a matrix as a covariance after a cheap symmetry test scaled by its diagonal, followed by
 * a Cholesky factorisation of its lower triangle.
 */
#include "statespace/symmetric_positive_definite.h"

#include <cstdint>

#include "runtime/math/scalar_math.h"
#include "statespace/lower_cholesky.h"

bool isNearlySymmetric(const real_T* A, int32_T n) {
  const int64_t rows = n;
  for (int64_t j = 0; j < rows; ++j) {
    for (int64_t i = j + 1; i < rows; ++i) {
      const real_T scale = muDoubleScalarAbs(A[i + rows * i]) + muDoubleScalarAbs(A[j + rows * j]);
      if (!(muDoubleScalarAbs(A[i + rows * j] - A[j + rows * i]) <= 1e-10 * scale)) return false;
    }
  }
  return true;
}

bool isSymmetricPositiveDefinite(const real_T* A, int32_T n, real_T* work) {
  for (int64_t j = 0; j < n; ++j) {
    // An infinite diagonal entry would make the symmetry test's scale infinite, and any finite
    // mismatch would then pass.
    if (muDoubleScalarIsInf(A[j + int64_t(n) * j])) return false;
  }
  return isNearlySymmetric(A, n) && lowerCholesky(A, n, 0.0, work) < 0;
}
