// lowerCholesky and the triangular solves: right-looking, so that each
// step subtracts one column of L from the columns after it.
#include "statespace/lower_cholesky.h"

#include <cfloat>

#include "runtime/math/scalar_math.h"

int32_T lowerCholesky(const real_T* A, int32_T m, real_T tolerance, real_T* L) {
  const int64_t ld = m;
  if (L != A) {
    for (int32_T j = 0; j < m; ++j) {
      for (int32_T i = j; i < m; ++i) L[i + ld * j] = A[i + ld * j];
    }
  }
  for (int32_T j = 0; j < m; ++j) {
    real_T* column = L + ld * j;
    for (int32_T i = 0; i < j; ++i) column[i] = 0.0;
    const real_T pivot = column[j];
    if (!(pivot > tolerance)) {
      if (tolerance == 0.0 || !(pivot >= -tolerance)) return j;
      // No variance left in this direction: the exact column is zero too.
      for (int32_T i = j; i < m; ++i) column[i] = 0.0;
      continue;
    }
    const real_T root = muDoubleScalarSqrt(pivot);
    column[j] = root;
    for (int32_T i = j + 1; i < m; ++i) column[i] /= root;
    for (int32_T c = j + 1; c < m; ++c) {
      const real_T factor = column[c];
      real_T* target = L + ld * c;
      for (int32_T i = c; i < m; ++i) target[i] -= column[i] * factor;
    }
  }
  return -1;
}

real_T semidefiniteTolerance(real_T scale, int32_T m) {
  return 64.0 * real_T(m) * DBL_EPSILON * scale;
}

void solveLower(const real_T* L, int32_T m, real_T* x, int32_T columns) {
  for (int32_T c = 0; c < columns; ++c) {
    real_T* v = x + int64_t(m) * c;
    for (int32_T s = 0; s < m; ++s) {
      const real_T* column = L + int64_t(m) * s;
      const real_T value = column[s] > 0.0 ? v[s] / column[s] : 0.0;
      v[s] = value;
      for (int32_T i = s + 1; i < m; ++i) v[i] -= column[i] * value;
    }
  }
}

void solveLowerTransposed(const real_T* L, int32_T m, real_T* x, int32_T columns) {
  for (int32_T c = 0; c < columns; ++c) {
    real_T* v = x + int64_t(m) * c;
    for (int32_T s = m - 1; s >= 0; --s) {
      const real_T* column = L + int64_t(m) * s;
      real_T sum = v[s];
      for (int32_T i = s + 1; i < m; ++i) sum -= column[i] * v[i];
      v[s] = column[s] > 0.0 ? sum / column[s] : 0.0;
    }
  }
}
