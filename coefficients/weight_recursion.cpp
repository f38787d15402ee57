#include "coefficients/weight_recursion.h"

#include "runtime/checks.h"
#include "runtime/scalar_math.h"

namespace {

constexpr real_T kTailLimit = 1e-10;

// Whether the mean absolute value of beta(k - 15 .. k), summed from
// position k down, is below kTailLimit; all sixteen positions are checked
// before any is read. Rounding keeps a sum of non-negative terms at least
// as large as each term, and dividing it by 16 is exact there, so while
// the newest or the oldest weight alone (the largest of weights that grow
// or die out) is 16 * kTailLimit or more the mean cannot be below the
// limit and is not formed. A NaN mean is never below it.
inline bool tailBelowLimit(const CallFrame* frame, const BoundsSiteInfo& site,
                           const real_T* weights, int32_T length, int32_T k) {
  checkBoundsDescending(k, 16, length, site, frame);
  const real_T* newest = weights + (k - 1);
  if (muDoubleScalarAbs(newest[0]) >= 16.0 * kTailLimit ||
      muDoubleScalarAbs(newest[-15]) >= 16.0 * kTailLimit) {
    return false;
  }
  real_T total = muDoubleScalarAbs(newest[0]);
  for (int32_T q = 1; q < 16; ++q) total += muDoubleScalarAbs(newest[-q]);
  return total / 16.0 < kTailLimit;
}

// beta(k) = beta(k - 1) * phi(1) + ... + beta(k - L) * phi(L), left to right.
inline real_T weightAt(const LagCoefficients& phi, const real_T* weights, int32_T k) {
  const int32_T L = phi.count;
  if (L <= 0) return 0.0;
  real_T total = weights[k - 2] * phi.values[0];
  for (int32_T l = 2; l <= L; ++l) total += weights[k - l - 1] * phi.values[phi.stride * (l - 1)];
  return total;
}

// Whether the step that filled position k was the row's last. Before
// position 16 the tail mean is taken as 1.
inline bool lastStep(const CallFrame* frame, const BoundsSiteInfo& tail, const WeightRecursionRow& row,
              int32_T k) {
  return (k >= 16 && tailBelowLimit(frame, tail, row.weights, row.length, k)) || k == row.last;
}

// Whether every window and position check of the row's steps passes: the
// steps fill unit + 1 .. last, each reads the L positions before its own,
// and the unit weight lies at or after position L.
bool stepsStayInside(const WeightRecursionRow& row) {
  return row.unit >= 0 && row.unit >= row.phi.count && row.last > row.unit &&
         row.last <= row.length;
}

}  // namespace

int32_T expandWeightRecursion(const CallFrame* frame, const WeightRecursionSites& sites,
                              const WeightRecursionRow& row) {
  int32_T k = row.unit;
  bool finished = false;
  while (!finished) {
    ++k;
    checkBoundsDescending(k - 1, row.phi.count, row.length, sites.window, frame);
    checkBounds(k, row.length, sites.target, frame);
    row.weights[k - 1] = weightAt(row.phi, row.weights, k);
    finished = lastStep(frame, sites.tail, row, k);
    pollInterrupt(frame);
  }
  return k;
}

void expandWeightRecursions(const CallFrame* frame, const WeightRecursionSites& sites,
                            const WeightRecursionRow* rows, int32_T count, int32_T* filled) {
  bool inside = true;
  for (int32_T r = 0; r < count; ++r) inside = inside && stepsStayInside(rows[r]);
  if (!inside) {
    for (int32_T r = 0; r < count; ++r) filled[r] = expandWeightRecursion(frame, sites, rows[r]);
    return;
  }
  // Each row's sums depend on its own earlier ones only: a step of every
  // unfinished row in turn lets their additions overlap.
  bool running[kWeightRecursionGroup];
  int32_T unfinished = count;
  for (int32_T r = 0; r < count; ++r) {
    filled[r] = rows[r].unit;
    running[r] = true;
  }
  while (unfinished > 0) {
    for (int32_T r = 0; r < count; ++r) {
      if (!running[r]) continue;
      const WeightRecursionRow& row = rows[r];
      const int32_T k = ++filled[r];
      row.weights[k - 1] = weightAt(row.phi, row.weights, k);
      if (lastStep(frame, sites.tail, row, k)) {
        running[r] = false;
        --unfinished;
      }
      pollInterrupt(frame);
    }
  }
}
