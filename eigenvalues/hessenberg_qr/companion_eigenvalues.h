// Eigenvalues of the companion matrix of one period of a vector
// autoregression, in real arithmetic, for callers that check many periods
// with one work array: no allocation, no call frame, no exception.
//
// The companion matrix of order N = n * p has the period's lag block
// [A_1 ... A_p] (n x N) as its first n rows and the identity of order
// n * (p - 1) below them, left-aligned. When the lags' largest magnitude
// lies outside [2^-800, 2^960] the matrix is first multiplied by a power
// of two that brings it into range (companion_scaling.h) and the
// eigenvalues are scaled back at the end. It is balanced (permutations that
// isolate eigenvalues, then exact power-of-two scaling), reduced to upper
// Hessenberg form by Householder reflections that skip the entries known to
// be zero, and its eigenvalues found by the Francis double-shift QR
// iteration. Every operation runs in a fixed order with no library call
// but sqrt and fabs, so the results have the same bits on every platform
// built without contraction.
#pragma once

#include <cstdint>

#include "runtime/types.h"

// Doubles of work the routines below need for a companion matrix of order
// N = n * p.
int64_t companionWorkLength(int32_T n, int32_T p);

// Eigenvalues of the companion matrix of one period: `lags` is the
// period's n x (n*p) block [A_1 ... A_p], column-major with leading
// dimension n. wr and wi receive the N real and imaginary parts, complex
// conjugate pairs next to each other, the one with positive imaginary part
// first; a part beyond the largest double is Inf. Returns true when the
// iteration converged; false when it gave up
// (then not every eigenvalue was found and wr, wi hold no meaning). The
// coefficients must be finite. `work` holds companionWorkLength(n, p)
// doubles.
bool companionEigenvalues(const real_T* lags, int32_T n, int32_T p, real_T* work, real_T* wr,
                          real_T* wi);

// The largest eigenvalue modulus of the same companion matrix, each
// complex modulus the correctly rounded hypot of its parts; Inf when it
// lies beyond the largest double, NaN when the iteration did not converge. `work` holds companionWorkLength(n, p)
// doubles, the eigenvalues among them.
real_T companionMaxModulus(const real_T* lags, int32_T n, int32_T p, real_T* work);
