#include "coefficients/weight_recursion.h"

#include "runtime/checks.h"
#include "runtime/scalar_math.h"

namespace {

constexpr real_T kTailLimit = 1e-10;

// Whether the mean absolute value of beta(k - 15 .. k), summed from
// position k down, is below kTailLimit; all sixteen positions are checked
// before any is read. Rounding keeps a sum of non-negative terms at least
// as large as each term, and dividing it by 16 is exact there, so while
// the newest weight alone is 16 * kTailLimit or more the mean cannot be
// below the limit and is not formed. A NaN mean is never below it.
bool tailBelowLimit(const CallFrame* frame, const BoundsSiteInfo& site, const real_T* weights,
                    int32_T length, int32_T k) {
  checkBoundsDescending(k, 16, length, site, frame);
  const real_T* newest = weights + (k - 1);
  if (muDoubleScalarAbs(newest[0]) >= 16.0 * kTailLimit) return false;
  real_T total = muDoubleScalarAbs(newest[0]);
  for (int32_T q = 1; q < 16; ++q) total += muDoubleScalarAbs(newest[-q]);
  return total / 16.0 < kTailLimit;
}

}  // namespace

int32_T expandWeightRecursion(const CallFrame* frame, const WeightRecursionSites& sites,
                              const LagCoefficients& phi, real_T* weights, int32_T length,
                              int32_T unit, int64_t last) {
  const int32_T L = phi.count;
  const real_T* coefficients = phi.values;
  const int32_T stride = phi.stride;
  int32_T k = unit;
  bool finished = false;
  while (!finished) {
    ++k;
    checkBoundsDescending(k - 1, L, length, sites.window, frame);
    checkBounds(k, length, sites.target, frame);
    real_T total = 0.0;
    if (L > 0) {
      total = weights[k - 2] * coefficients[0];
      for (int32_T l = 2; l <= L; ++l) total += weights[k - l - 1] * coefficients[stride * (l - 1)];
    }
    weights[k - 1] = total;
    // Before position 16 the tail mean is taken as 1.
    finished = (k >= 16 && tailBelowLimit(frame, sites.tail, weights, length, k)) || k == last;
    pollInterrupt(frame);
  }
  return k;
}
