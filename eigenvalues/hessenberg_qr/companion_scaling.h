// The exact power-of-two scaling that brings a period's companion matrix
// into the range where the eigenvalue routines keep their accuracy.
#pragma once

#include <cstdint>

#include "runtime/types.h"

// The companion matrix is multiplied by `factor` before balancing and its
// eigenvalues by `inverse` afterwards; both are powers of two, so the
// scaling rounds nothing but the eigenvalues that leave the range of
// doubles on the way back (Inf above it) and the lag entries more than
// 2^1533 below the largest, which underflow.
struct CompanionScaling {
  real_T factor;
  real_T inverse;
};

// The lags' largest magnitude is left as it is between 2^-800 and 2^960
// (factor and inverse 1, so the results keep their bits there); above, the
// factor brings it into [2^511, 2^512), and below, when it is not zero,
// into [2^-512, 2^-511). `count` finite entries.
CompanionScaling companionScaling(const real_T* lags, int64_t count);

// The companion eigenvalues of companionEigenvalues, of the companion
// matrix times scaling.factor: wr and wi are left unscaled, so that the
// caller scales back only what it reports.
bool scaledCompanionEigenvalues(const real_T* lags, int32_T n, int32_T p,
                                const CompanionScaling& scaling, real_T* work, real_T* wr,
                                real_T* wi);
