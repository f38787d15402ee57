// The general matrix product in the reference BLAS's loop order, for
// column-major operands with 64-bit extents: C := alpha * op(A) * op(B) +
// beta * C, op(X) being X ('N') or its transpose ('T' or 'C'). Used where
// no installed BLAS can take the call.
#pragma once

#include "runtime/math/blas.h"

// Returns without touching C when an argument is invalid (an unknown
// operation, a negative extent, a leading dimension below the rows it
// must hold), where a BLAS would report the argument.
void referenceDgemm(char transa, char transb, int64_T m, int64_T n, int64_T k, real_T alpha,
                    const real_T* a, int64_T lda, const real_T* b, int64_T ldb, real_T beta,
                    real_T* c, int64_T ldc);
