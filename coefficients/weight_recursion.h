// The weight recursion both weight kernels (tilmar and the forecast path)
// expand a period's lag polynomial with: from the unit weight at position
// `unit`, beta(k) = beta(k - 1) * phi(1) + ... + beta(k - L) * phi(L) for
// k = unit + 1, unit + 2, ..., each sum from left to right, until the mean
// absolute value of beta(k - 15 .. k) is below 1e-10 (from position 16 on)
// or position `last` is filled. The kernels differ only in their sites and
// in `last`, how far the weights are kept.
#pragma once

#include <cstdint>

#include "runtime/errors/call_frame.h"

// The stop rule: the mean absolute value of the last kWeightTailWindow
// weights below kWeightTailLimit.
constexpr int32_T kWeightTailWindow = 16;
constexpr real_T kWeightTailLimit = 1e-10;

// The lag coefficients where they lie: phi(m) at values[stride * (m - 1)],
// m = 1 .. count.
struct LagCoefficients {
  const real_T* values;
  int32_T stride;
  int32_T count;
};

struct WeightRecursionSites {
  const BoundsSiteInfo& window;  // "beta", the weights a step reads
  const BoundsSiteInfo& target;  // "beta", the position a step fills
  const BoundsSiteInfo& tail;    // "beta", the sixteen weights of the mean
};

// One period's row: `weights` holds the `length` positions of beta, the
// unit weight set at position `unit` and every later position 0; the
// steps fill unit + 1, unit + 2, ... and stop at position `last` at the
// latest.
struct WeightRecursionRow {
  LagCoefficients phi;
  real_T* weights;
  int32_T length;
  int32_T unit;
  int64_t last;
};

// Checks each step's window, its position and the mean's window in that
// order, and polls for an interrupt after each step. Returns the last
// position filled.
int32_T expandWeightRecursion(const CallFrame* frame, const WeightRecursionSites& sites,
                              const WeightRecursionRow& row);

// The most rows expandWeightRecursions runs together.
constexpr int32_T kWeightRecursionGroup = 8;

// The rows of up to kWeightRecursionGroup periods, each to the same weights
// and the same last position (filled[r] for row r) as expandWeightRecursion
// gives it, with one poll per step of each row. When the rows differ only
// in their coefficients and weights and every check of their steps
// provably passes, they take each position's step together, unchecked, so
// that their independent sums overlap; otherwise they run one after
// another.
void expandWeightRecursions(const CallFrame* frame, const WeightRecursionSites& sites,
                            const WeightRecursionRow* rows, int32_T count, int32_T* filled);
