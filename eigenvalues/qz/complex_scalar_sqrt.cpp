// eml_complex_scalar_sqrt: principal square root of a finite complex
// number.
//
// Purely real and purely imaginary arguments are taken directly. Otherwise
// the real part of the root is sqrt((|x| + |x.re|) / 2), computed on
// halved components when either exceeds realmax / 4 so that |x| cannot
// overflow, and the other part follows from x.im / (2 * that part). The
// result has a non-negative real part and, when its real part is 0, an
// imaginary part of the sign of x.im. Cannot fail.
#include <limits>

#include "eigenvalues/qz/qz.h"

namespace {

constexpr real_T kOverflowThreshold = std::numeric_limits<real_T>::max() / 4.0;
constexpr real_T kSqrt2 = 1.4142135623730951;

}  // namespace

creal_T eml_complex_scalar_sqrt(const creal_T& x) {
  if (x.im == 0.0) {
    if (x.re < 0.0) return creal_T{0.0, muDoubleScalarSqrt(muDoubleScalarAbs(x.re))};
    return creal_T{muDoubleScalarSqrt(x.re), 0.0};
  }
  if (x.re == 0.0) {
    if (x.im < 0.0) {
      const real_T y = muDoubleScalarSqrt(x.im / -2.0);
      return creal_T{y, -y};
    }
    const real_T y = muDoubleScalarSqrt(x.im / 2.0);
    return creal_T{y, y};
  }
  const real_T ar = muDoubleScalarAbs(x.re);
  const real_T ai = muDoubleScalarAbs(x.im);
  real_T yr;
  if (ar > kOverflowThreshold || ai > kOverflowThreshold) {
    const real_T ar2 = ar * 0.5;
    const real_T h = muDoubleScalarHypot(ar2, ai * 0.5);
    yr = h > ar2 ? muDoubleScalarSqrt(ar2 / h + 1.0) * muDoubleScalarSqrt(h)
                 : muDoubleScalarSqrt(h) * kSqrt2;
  } else {
    yr = muDoubleScalarSqrt((muDoubleScalarHypot(ar, ai) + ar) * 0.5);
  }
  if (x.re > 0.0) return creal_T{yr, x.im / yr * 0.5};
  const real_T yi = x.im < 0.0 ? -yr : yr;
  return creal_T{x.im / yi * 0.5, yi};
}
