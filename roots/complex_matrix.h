// Element access for column-major complex matrices held in 2-D records,
// and the cheap modulus the QZ iteration tests with.
#pragma once

#include "runtime/dyn_array.h"
#include "runtime/scalar_math.h"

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
