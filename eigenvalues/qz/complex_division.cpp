// eml_div: complex division x / y.
//
// Tests the cases in a fixed order: a real divisor, an imaginary divisor,
// then Smith's method with the larger component of y as the pivot and a
// separate branch for components of equal magnitude. A zero part of x or
// y gives an exactly zero part of the result (+0.0). With y = 1 + 0i the
// result is x, bit for bit. Cannot fail.
#include "eigenvalues/qz/eig.h"
#include "runtime/math/scalar_math.h"

creal_T eml_div(const creal_T& x, const creal_T& y) {
  if (y.im == 0.0) {
    if (x.im == 0.0) return creal_T{x.re / y.re, 0.0};
    if (x.re == 0.0) return creal_T{0.0, x.im / y.re};
    return creal_T{x.re / y.re, x.im / y.re};
  }
  if (y.re == 0.0) {
    if (x.re == 0.0) return creal_T{x.im / y.im, 0.0};
    if (x.im == 0.0) return creal_T{0.0, -(x.re / y.im)};
    return creal_T{x.im / y.im, -(x.re / y.im)};
  }
  const real_T absRe = muDoubleScalarAbs(y.re);
  const real_T absIm = muDoubleScalarAbs(y.im);
  if (absRe > absIm) {
    const real_T s = y.im / y.re;
    const real_T d = y.re + s * y.im;
    return creal_T{(x.re + s * x.im) / d, (x.im - s * x.re) / d};
  }
  if (absRe == absIm) {
    const real_T a = y.re > 0.0 ? 0.5 : -0.5;
    const real_T b = y.im > 0.0 ? 0.5 : -0.5;
    return creal_T{(x.re * a + x.im * b) / absRe, (x.im * a - x.re * b) / absRe};
  }
  const real_T s = y.re / y.im;
  const real_T d = y.im + s * y.re;
  return creal_T{(s * x.re + x.im) / d, (s * x.im - x.re) / d};
}
