// The largest eigenvalue modulus of many periods' companion matrices, W
// periods at once in the lanes of vector registers: W = 4 with AVX2, 8 with
// AVX-512, 1 on the scalar path. Every lane performs exactly the scalar
// routine's operations for its period (companionMaxModulus), so every path
// gives the scalar path's bits. A lane whose period has finished takes the
// next one; the rare periods the lanes do not handle (a reflector that must
// be rescaled, entries outside the range the lanes' driver handles) are
// computed by the scalar routine. No allocation, no call frame, no
// exception.
#pragma once

#include <cstdint>

#include "lanes/lane_path.h"
#include "runtime/types.h"

struct PeriodRun {
  const real_T* lags;  // period t's n x (n*p) block at lags + t * n * n * p
  int32_T n;
  int32_T p;
  int32_T periods;
  bool stopsAtBound;       // stop at the first period whose modulus is not below bound
  real_T bound;            // (a NaN modulus is not below it)
  int64_t iterationLimit;  // 0: the scalar routine's; tests set others
  real_T* moduli;          // `periods` doubles: NaN where the iteration did not converge
  real_T* eigenvalues;     // null, or 2N doubles per period: the real parts, then the imaginary
};

struct PeriodRunEnd {
  int32_T stop;    // the first period not below the bound or not finite; `periods` when none
  bool nonFinite;  // period `stop` holds an Inf or a NaN (its modulus is not computed)
};

// How often lanes were busy, for the benchmarks: over the double-shift
// steps run in all lanes at once, the lanes that took part and the columns
// each lane's own steps span against those the steps of all lanes span.
struct LaneCounts {
  int64_t rounds = 0;
  int64_t chasingLanes = 0;
  int64_t laneColumns = 0;
  int64_t sharedColumns = 0;
};

// Doubles of work companionMaxModuli needs on any path for order N = n * p.
// Orders above 64 run one period at a time on every path, with the work of
// one matrix.
int64_t companionLanesWorkLength(int32_T n, int32_T p);

// Computes run.moduli[t] (and the eigenvalues when asked) for the periods
// in order up to the first one that is not finite or, when
// run.stopsAtBound, whose modulus is not below run.bound; that period's
// modulus is set too unless it is not finite. Periods after it may or may
// not be computed: at most one batch of W - 1 is. `counts` may be null.
PeriodRunEnd companionMaxModuli(LanePath path, const PeriodRun& run, real_T* work,
                                LaneCounts* counts = nullptr);

// Whether a period goes to the scalar driver whatever the path: when the
// largest magnitude among its companion matrix's entries lies outside
// [2^-511, 2^511], where the scalar driver may scale the matrix first.
bool takesScalarDriver(const real_T* lags, int32_T n, int32_T p);
