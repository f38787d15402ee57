// Elementary reflectors and the norm they are built on, inline: the QR
// iteration builds one for every step of every bulge chase, mostly of
// order 3, where a call would cost as much as the arithmetic.
#pragma once

#include <cmath>

#include "runtime/types.h"

// The largest magnitudes whose squares scaledNorm sums as they stand, and
// the smallest reflector beta householderReflector takes without rescaling
// (2^-1022 / 2^-53: reciprocals of larger numbers are safe); the vector
// lanes leave to these routines the periods beyond them.
constexpr real_T kNormSmallest = 0x1p-500;
constexpr real_T kNormLargest = 0x1p500;
constexpr real_T kReflectorSafeMin = 0x1p-969;

// The 2-norm of count entries x[0], x[stride], ..., summed in index order;
// their largest magnitude goes to *largestMagnitude when asked for.
// When the largest magnitude lies outside [2^-500, 2^500] the sum is taken
// again of the entries times 2^-600 or 2^600 (exact), so that no square
// overflows or underflows harmfully for any finite entries and any count
// below 2^100; the square root is scaled back by the inverse power.
inline real_T scaledNorm(const real_T* x, int32_T count, int32_T stride,
                         real_T* largestMagnitude = nullptr) {
  real_T largest = 0.0;
  real_T sum = 0.0;
  for (int32_T k = 0; k < count; ++k) {
    const real_T v = x[static_cast<int64_t>(k) * stride];
    const real_T a = std::fabs(v);
    if (a > largest) largest = a;
    sum += v * v;
  }
  if (largestMagnitude != nullptr) *largestMagnitude = largest;
  if (largest >= kNormSmallest && largest <= kNormLargest) return std::sqrt(sum);
  if (largest == 0.0) return 0.0;
  const real_T scale = largest > kNormLargest ? 0x1p-600 : 0x1p600;
  sum = 0.0;
  for (int32_T k = 0; k < count; ++k) {
    const real_T s = x[static_cast<int64_t>(k) * stride] * scale;
    sum += s * s;
  }
  return std::sqrt(sum) * (largest > kNormLargest ? 0x1p600 : 0x1p-600);
}

// Elementary reflector H = I - tau [1; v] [1; v]' of the given order with
// H y = [beta; 0] for y = [alpha; x] in y[0..order-1], where
// beta = -sign(alpha) ||y|| and tau = (beta - alpha) / beta: y[0] is
// overwritten with beta and the rest with v. A beta below 2^-969 in
// magnitude is computed again from y scaled by 2^969 (up to 20 times), so
// that 1 / (alpha - beta) does not overflow, and scaled back. Returns tau;
// 0 (H = I) when x is zero or the order is 1. Cannot fail.
inline real_T householderReflector(int32_T order, real_T* y) {
  constexpr real_T kSafeMin = kReflectorSafeMin;
  constexpr real_T kSafeMinInverse = 0x1p969;
  if (order <= 1) return 0.0;
  bool xIsZero = true;
  for (int32_T k = 1; k < order && xIsZero; ++k) xIsZero = y[k] == 0.0;
  if (xIsZero) return 0.0;

  const auto betaOf = [&] {
    const real_T norm = scaledNorm(y, order, 1);
    return y[0] < 0.0 ? norm : -norm;
  };
  real_T beta = betaOf();
  int32_T rescalings = 0;
  if (std::fabs(beta) < kSafeMin) {
    do {
      ++rescalings;
      for (int32_T k = 0; k < order; ++k) y[k] *= kSafeMinInverse;
      beta *= kSafeMinInverse;
    } while (std::fabs(beta) < kSafeMin && rescalings < 20);
    beta = betaOf();
  }
  const real_T alpha = y[0];
  const real_T tau = (beta - alpha) / beta;
  const real_T factor = 1.0 / (alpha - beta);
  for (int32_T k = 1; k < order; ++k) y[k] *= factor;
  for (int32_T k = 0; k < rescalings; ++k) beta *= kSafeMin;
  y[0] = beta;
  return tau;
}
