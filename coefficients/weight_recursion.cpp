#include "coefficients/weight_recursion.h"

#include "runtime/checks/checks.h"
#include "runtime/math/scalar_math.h"

namespace {

constexpr int32_T kWindow = kWeightTailWindow;
constexpr real_T kTailLimit = kWeightTailLimit;

// The shortcut below needs the division by the window to be exact, that
// is the window a power of two.
static_assert(kWindow > 0 && (kWindow & (kWindow - 1)) == 0,
              "the tail window must be a power of two");

// Whether the mean absolute value of the kWindow weights ending at
// `newest`, summed from it down, is below kTailLimit. Rounding keeps a sum
// of non-negative terms at least as large as each term, and dividing it by
// the window is exact, so while the oldest or the newest weight alone (the
// largest of weights that die out or grow) is kWindow * kTailLimit or more
// the mean cannot be below the limit and is not formed. A NaN mean is
// never below it.
inline bool tailBelowLimit(const real_T* newest) {
  constexpr real_T kBound = real_T(kWindow) * kTailLimit;
  if (muDoubleScalarAbs(newest[1 - kWindow]) >= kBound || muDoubleScalarAbs(newest[0]) >= kBound) {
    return false;
  }
  real_T total = muDoubleScalarAbs(newest[0]);
  for (int32_T q = 1; q < kWindow; ++q) total += muDoubleScalarAbs(newest[-q]);
  return total / real_T(kWindow) < kTailLimit;
}

// beta(k) = beta(k - 1) * phi(1) + ... + beta(k - L) * phi(L), left to right.
inline real_T weightAt(const LagCoefficients& phi, const real_T* weights, int32_T k) {
  const int32_T L = phi.count;
  if (L <= 0) return 0.0;
  const real_T* window = weights + (k - 2);
  const real_T* coefficient = phi.values;
  real_T total = *window * *coefficient;
  for (int32_T l = 2; l <= L; ++l) {
    --window;
    coefficient += phi.stride;
    total += *window * *coefficient;
  }
  return total;
}

// Whether the step that filled position k was the row's last, with the
// mean's window checked first when `tail` is given. Before position
// kWindow the tail mean is taken as 1.
inline bool lastStep(const CallFrame* frame, const BoundsSiteInfo* tail,
                     const WeightRecursionRow& row, int32_T k) {
  if (k >= kWindow) {
    if (tail != nullptr) checkBoundsDescending(k, kWindow, row.length, *tail, frame);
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

// Whether the rows differ only in their coefficients and weights.
bool sameShape(const WeightRecursionRow& a, const WeightRecursionRow& b) {
  return a.length == b.length && a.unit == b.unit && a.last == b.last &&
         a.phi.count == b.phi.count && a.phi.stride == b.phi.stride;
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
  bool together = true;
  for (int32_T r = 0; r < count; ++r) {
    together = together && stepsStayInside(rows[r]) && sameShape(rows[r], rows[0]);
  }
  if (!together) {
    for (int32_T r = 0; r < count; ++r) filled[r] = expandWeightRecursion(frame, sites, rows[r]);
    return;
  }
  // Each row's sums depend on its own earlier ones only: a step of every
  // unfinished row at the same position lets their additions overlap. The
  // rows' coefficients and weights are held apart from the rows, so that
  // they stay in registers across the stores into the weights.
  real_T* weights[kWeightRecursionGroup];
  const real_T* coefficients[kWeightRecursionGroup];
  bool running[kWeightRecursionGroup];
  for (int32_T r = 0; r < count; ++r) {
    weights[r] = rows[r].weights;
    coefficients[r] = rows[r].phi.values;
    running[r] = true;
  }
  WeightRecursionRow row = rows[0];
  int32_T unfinished = count;
  int32_T k = row.unit;
  while (unfinished > 0) {
    ++k;
    for (int32_T r = 0; r < count; ++r) {
      if (!running[r]) continue;
      row.weights = weights[r];
      row.phi.values = coefficients[r];
      row.weights[k - 1] = weightAt(row.phi, row.weights, k);
      if (lastStep(frame, nullptr, row, k)) {
        running[r] = false;
        --unfinished;
        filled[r] = k;
      }
      pollInterrupt(frame);
    }
  }
}
