#include "coefficients/weight_recursion.h"

#include "runtime/checks.h"
#include "runtime/scalar_math.h"

namespace {

constexpr real_T kTailLimit = 1e-10;

// Whether the mean absolute value of the sixteen weights ending at
// `newest`, summed from it down, is below kTailLimit. Rounding keeps a sum of non-negative terms at least
// as large as each term, and dividing it by 16 is exact there, so while
// the newest or the oldest weight alone (the largest of weights that grow
// or die out) is 16 * kTailLimit or more the mean cannot be below the
// limit and is not formed. A NaN mean is never below it.
inline bool tailBelowLimit(const real_T* newest) {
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

// Whether the step that filled position k was the row's last, with the
// mean's window checked first when `tail` is given. Before position 16
// the tail mean is taken as 1.
inline bool lastStep(const CallFrame* frame, const BoundsSiteInfo* tail,
                     const WeightRecursionRow& row, int32_T k) {
  if (k >= 16) {
    if (tail != nullptr) checkBoundsDescending(k, 16, row.length, *tail, frame);
    if (tailBelowLimit(row.weights + (k - 1))) return true;
  }
  return k == row.last;
}

// Whether every window and position check of the row's steps passes: the
// steps fill unit + 1 .. last, each reads the L positions before its own,
// and the unit weight lies at or after position L.
bool stepsStayInside(const WeightRecursionRow& row) {
  return row.unit >= 0 && row.unit >= row.phi.count && row.last > row.unit &&
         row.last <= row.length;
}

// The steps a row takes in its turn: enough that its own work hides the
// cost of taking turns, few enough that the rows' chains overlap.
constexpr int32_T kStepsPerTurn = 8;

// Up to kStepsPerTurn unchecked steps of a row whose last position filled
// is k; returns the last position they fill and sets `finished` when the
// row's last step is among them. The row is a copy, so that its fields
// stay in registers across the stores into its weights.
inline int32_T takeTurn(const CallFrame* frame, const WeightRecursionRow row, int32_T k,
                        bool& finished) {
  const int32_T end = k + kStepsPerTurn;
  bool last = false;
  do {
    ++k;
    row.weights[k - 1] = weightAt(row.phi, row.weights, k);
    last = lastStep(frame, nullptr, row, k);
    pollInterrupt(frame);
  } while (!last && k < end);
  finished = last;
  return k;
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
    finished = lastStep(frame, &sites.tail, row, k);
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
  // Each row's sums depend on its own earlier ones only: a few steps of
  // every unfinished row in turn let their additions overlap.
  bool running[kWeightRecursionGroup];
  int32_T unfinished = count;
  for (int32_T r = 0; r < count; ++r) {
    filled[r] = rows[r].unit;
    running[r] = true;
  }
  while (unfinished > 0) {
    for (int32_T r = 0; r < count; ++r) {
      if (!running[r]) continue;
      bool finished = false;
      filled[r] = takeTurn(frame, rows[r], filled[r], finished);
      if (finished) {
        running[r] = false;
        --unfinished;
      }
    }
  }
}
