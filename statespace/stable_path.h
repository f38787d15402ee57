// The stability verdict of a drawn coefficient path of a VAR(p) with
// intercepts: column t of B (k x T, k = n (1 + n p)) holds equation i's
// [c_i, row i of A_1, ..., row i of A_p] for i = 1 .. n, one equation after
// another. The verdict is tvvar_stable's: a date passes when its companion
// matrix's largest eigenvalue modulus is below `bound`; a date whose
// eigenvalue iteration does not converge, or whose coefficients are not
// finite, fails. The dates' companion matrices go through the stability
// modules' routine, in the vector lanes this process has, with the same
// bits on every path. No allocation, no call frame, no exception.
#pragma once

#include <cstdint>

#include "runtime/types.h"

// Doubles of work pathIsStable needs for T dates: their lag blocks and
// moduli, and the eigenvalue routine's work.
int64_t stablePathWorkLength(int32_T n, int32_T p, int32_T T);

// Date t's lag block [A_1 ... A_p] (n x (n p), leading dimension n) from
// its column `beta` of B.
void varLagBlock(const real_T* beta, int32_T n, int32_T p, real_T* lags);

// Whether every date of B passes: false at once where a coefficient is
// not finite, else the dates' moduli in order up to the first that fails
// (at most one batch of lanes past it).
bool pathIsStable(const real_T* B, int32_T n, int32_T p, int32_T T, real_T bound,
                  real_T* work);
