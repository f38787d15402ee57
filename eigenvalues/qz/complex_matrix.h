// Element access for column-major complex matrices held in 2-D records,
// the cheap modulus the QZ iteration tests with, and its exact comparison
// of two moduli.
#pragma once

#include "runtime/storage/dyn_array.h"
#include "runtime/math/scalar_math.h"

// H(i, j), 1-based.
inline creal_T& element(emxDynArray_creal_T* H, int32_T i, int32_T j) {
  return H->data[(i - 1) + H->size[0] * (j - 1)];
}
inline const creal_T& element(const emxDynArray_creal_T* H, int32_T i, int32_T j) {
  return H->data[(i - 1) + H->size[0] * (j - 1)];
}

// |x.re| + |x.im|.
inline real_T abs1(const creal_T& x) {
  return muDoubleScalarAbs(x.re) + muDoubleScalarAbs(x.im);
}

// hypot(a) <= hypot(b), decided from the squared moduli whenever they lie
// far enough apart for no rounding to reverse the order: the sums of
// squares are within two ulps of |a|^2 and |b|^2 (both kept clear of
// overflow and underflow), and hypot within one ulp of the modulus. Moduli
// closer than that are compared as hypot gives them.
inline bool modulusAtMost(const creal_T& a, const creal_T& b) {
  constexpr real_T kLow = 0x1p-960;
  constexpr real_T kHigh = 0x1p960;
  constexpr real_T kApart = 1.0 - 0x1p-30;
  const real_T qa = a.re * a.re + a.im * a.im;
  const real_T qb = b.re * b.re + b.im * b.im;
  if (qa >= kLow && qa <= kHigh && qb >= kLow && qb <= kHigh) {
    if (qa <= qb * kApart) return true;
    if (qb <= qa * kApart) return false;
  }
  return muDoubleScalarHypot(a.re, a.im) <= muDoubleScalarHypot(b.re, b.im);
}
