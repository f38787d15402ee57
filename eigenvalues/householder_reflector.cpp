// householderReflector: an elementary reflector that maps a vector to a
// multiple of the first unit vector.
//
// With y = [alpha; x] in y[0..order-1], H = I - tau [1; v] [1; v]' with
// H y = [beta; 0], where beta = -sign(alpha) ||y|| and
// tau = (beta - alpha) / beta. A beta below 2^-969 in magnitude is computed
// again from y scaled by 2^969 (up to 20 times), so that 1 / (alpha - beta)
// does not overflow, and scaled back. The norm is scaledNorm's.
// Returns tau; 0 (H = I) when x is zero or the order is 1. Cannot fail.
#include <cmath>

#include "eigenvalues/real_eigenvalue_steps.h"

namespace {

constexpr real_T kSafeMin = 0x1p-969;  // 2^-1022 / 2^-53: reciprocals of larger numbers are safe
constexpr real_T kSafeMinInverse = 0x1p969;

real_T betaOf(const real_T* y, int32_T order) {
  const real_T norm = scaledNorm(y, order, 1);
  return y[0] < 0.0 ? norm : -norm;
}

}  // namespace

real_T householderReflector(int32_T order, real_T* y) {
  if (order <= 1) return 0.0;
  bool xIsZero = true;
  for (int32_T k = 1; k < order && xIsZero; ++k) xIsZero = y[k] == 0.0;
  if (xIsZero) return 0.0;

  real_T beta = betaOf(y, order);
  int32_T rescalings = 0;
  if (std::fabs(beta) < kSafeMin) {
    do {
      ++rescalings;
      for (int32_T k = 0; k < order; ++k) y[k] *= kSafeMinInverse;
      beta *= kSafeMinInverse;
    } while (std::fabs(beta) < kSafeMin && rescalings < 20);
    beta = betaOf(y, order);
  }
  const real_T alpha = y[0];
  const real_T tau = (beta - alpha) / beta;
  const real_T factor = 1.0 / (alpha - beta);
  for (int32_T k = 1; k < order; ++k) y[k] *= factor;
  for (int32_T k = 0; k < rescalings; ++k) beta *= kSafeMin;
  y[0] = beta;
  return tau;
}
