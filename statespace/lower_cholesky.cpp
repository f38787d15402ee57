// lowerCholesky and the triangular solves, each column computed from the
// columns before (or after) it by subtractColumns.
#include "statespace/lower_cholesky.h"

#include <cfloat>
#include <cstdint>

#include "runtime/math/scalar_math.h"
#include "statespace/column_updates.h"

int32_T lowerCholesky(const real_T* A, int32_T m, real_T tolerance, real_T* L) {
  const int64_t ld = m;
  for (int32_T j = 0; j < m; ++j) {
    real_T* column = L + ld * j;
    if (L != A) {
      for (int32_T i = j; i < m; ++i) column[i] = A[i + ld * j];
    }
    for (int32_T i = 0; i < j; ++i) column[i] = 0.0;
    // Column j less the earlier columns of L, each times its row j.
    subtractColumns(column, j, m, L, ld, L + j, ld, j);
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
  }
  return -1;
}

real_T semidefiniteTolerance(real_T scale, int32_T m) {
  return 64.0 * real_T(m) * DBL_EPSILON * scale;
}

void solveLower(const real_T* L, int32_T m, real_T* x) {
  for (int32_T s = 0; s < m; ++s) {
    const real_T* column = L + int64_t(m) * s;
    x[s] /= column[s];
    for (int32_T i = s + 1; i < m; ++i) x[i] -= column[i] * x[s];
  }
}

// X's column r is B's less the earlier columns of X, each times L(r, s),
// over L(r, r).
void solveRightTransposed(const real_T* L, int32_T m, const real_T* B, int32_T rows,
                          real_T* X) {
  for (int32_T r = 0; r < m; ++r) {
    real_T* target = X + int64_t(rows) * r;
    const real_T* source = B + int64_t(rows) * r;
    for (int32_T i = 0; i < rows; ++i) target[i] = source[i];
    subtractColumns(target, 0, rows, X, rows, L + r, m, r);
    const real_T pivot = L[r + int64_t(m) * r];
    for (int32_T i = 0; i < rows; ++i) target[i] /= pivot;
  }
}

// X's column r is B's less the later columns of X, each times L(s, r),
// over L(r, r).
void solveRight(const real_T* L, int32_T m, const real_T* B, int32_T rows, real_T* X) {
  for (int32_T r = m - 1; r >= 0; --r) {
    real_T* target = X + int64_t(rows) * r;
    const real_T* source = B + int64_t(rows) * r;
    const real_T* column = L + int64_t(m) * r;
    for (int32_T i = 0; i < rows; ++i) target[i] = source[i];
    subtractColumns(target, 0, rows, X + int64_t(rows) * (r + 1), rows, column + r + 1, 1,
                    m - r - 1);
    const real_T pivot = column[r];
    for (int32_T i = 0; i < rows; ++i) target[i] /= pivot;
  }
}
