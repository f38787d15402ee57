// The lower Cholesky factor of a symmetric matrix and the triangular
// solves with it, as the state-space steps use them: column-major arrays
// whose leading dimension is their row count, and every inner loop runs
// down a contiguous column.
#pragma once

#include "runtime/types.h"

// L with L L' = A from the lower triangle of A (order m); L's upper
// triangle is zero. A pivot must be above `tolerance`; one at or below it
// and not below -tolerance counts as zero (its column of L is zero). With
// tolerance 0 every pivot must be positive. Returns -1 when done, else the
// column (from 0) whose pivot failed; L holds no meaning then. L may be A.
int32_T lowerCholesky(const real_T* A, int32_T m, real_T tolerance, real_T* L);

// The tolerance of a covariance of order m that may be barely indefinite
// after rounding: 64 m eps times `scale`, the largest variance of the
// matrices it was computed from.
real_T semidefiniteTolerance(real_T scale, int32_T m);

// The solves below take a factor L of order m with positive pivots.
// x = L^-1 x for one vector of length m.
void solveLower(const real_T* L, int32_T m, real_T* x);

// X = B L'^-1 for B and X of `rows` x m (X may not be B).
void solveRightTransposed(const real_T* L, int32_T m, const real_T* B, int32_T rows,
                          real_T* X);

// X = B L^-1 for B and X of `rows` x m (X may not be B).
void solveRight(const real_T* L, int32_T m, const real_T* B, int32_T rows, real_T* X);
