// scaledNorm: the 2-norm of a strided vector without overflow or harmful
// underflow.
//
// The largest magnitude m is found first. When m lies outside
// [2^-500, 2^500] every entry is multiplied by 2^-600 or 2^600 (exact)
// before squaring, so the squares and their sum stay normal doubles for
// any finite entries and any count below 2^100; the square root is scaled
// back by the inverse power. The sum runs in index order. Cannot fail.
#include <cmath>

#include "eigenvalues/real_eigenvalue_steps.h"

real_T scaledNorm(const real_T* x, int32_T count, int32_T stride) {
  real_T largest = 0.0;
  for (int32_T k = 0; k < count; ++k) {
    const real_T a = std::fabs(x[k * stride]);
    if (a > largest) largest = a;
  }
  if (largest == 0.0) return 0.0;
  real_T scale = 1.0;
  real_T unscale = 1.0;
  if (largest > 0x1p500) {
    scale = 0x1p-600;
    unscale = 0x1p600;
  } else if (largest < 0x1p-500) {
    scale = 0x1p600;
    unscale = 0x1p-600;
  }
  real_T sum = 0.0;
  for (int32_T k = 0; k < count; ++k) {
    const real_T s = x[k * stride] * scale;
    sum += s * s;
  }
  return std::sqrt(sum) * unscale;
}
