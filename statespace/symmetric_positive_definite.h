// isSymmetricPositiveDefinite: whether an n x n matrix (column-major) is
// finite, exactly symmetric and has a lower Cholesky factor with positive
// pivots. `work` holds n x n doubles; A is not changed.
#pragma once

#include "runtime/types.h"

bool isSymmetricPositiveDefinite(const real_T* A, int32_T n, real_T* work);
