/*
 * Draws one mixture component per element by inverting a discrete distribution with a supplied
 * uniform, so the result depends on the inputs alone. Terms that depend only on the table are
 * computed once per call, then each element is handled independently of the others.
 */
#include "statespace/mixture_indicators.h"

#include "statespace/portable_exp.h"
#include "statespace/portable_log.h"
#include "runtime/math/scalar_math.h"

namespace {

// Sizes the fixed arrays below; a table with more components would write past their ends.
constexpr int32_T kMostComponents = 10;

// What every element's weights share: log(q_j / sqrt(v2_j)) and
// 1 / (2 v2_j).
struct ComponentScales {
  real_T logScale[kMostComponents];
  real_T halfPrecision[kMostComponents];
};

// The component of one element, from 0.
int32_T drawComponent(const MixtureTable& table, const ComponentScales& scales, real_T x,
                      real_T u) {
  real_T exponent[kMostComponents];
  real_T largest = -HUGE_VAL;
  for (int32_T j = 0; j < table.components; ++j) {
    const real_T d = x - table.m[j];
    exponent[j] = scales.logScale[j] - (d * d) * scales.halfPrecision[j];
    if (exponent[j] > largest) largest = exponent[j];
  }
  real_T weight[kMostComponents];
  real_T total = 0.0;
  for (int32_T j = 0; j < table.components; ++j) {
    // The largest exponent gets weight exp(0) = 1, so total is at least 1. Exponents -800 and -801
    // give weights 1 and about 0.368.
    weight[j] = portableExp(exponent[j] - largest);
    total += weight[j];
  }
  real_T cumulative = 0.0;
  for (int32_T j = 0; j < table.components; ++j) {
    cumulative += weight[j];
    // With those two weights the ratios are about 0.731 and 1: u = 0.5 returns 0, u = 0.8 returns
    // 1.
    if (cumulative / total >= u) return j;
  }
  return table.components - 1;  // not reached for u <= 1
}

}  // namespace

void drawMixtureIndicators(const MixtureTable& table, int64_t count, const real_T* ystar,
                           const real_T* h, const real_T* U, real_T* s,
                           real_T* observations, real_T* variances) {
  ComponentScales scales;
  for (int32_T j = 0; j < table.components; ++j) {
    scales.logScale[j] = portableLog(table.q[j] / muDoubleScalarSqrt(table.v2[j]));
    scales.halfPrecision[j] = 0.5 / table.v2[j];
  }
  for (int64_t k = 0; k < count; ++k) {
    const int32_T j = drawComponent(table, scales, ystar[k] - h[k], U[k]);
    s[k] = real_T(j + 1);
    observations[k] = ystar[k] - table.m[j];
    variances[k] = table.v2[j];
  }
}
