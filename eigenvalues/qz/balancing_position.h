// The test both balancing searches apply to a position of the pair (H, I).
#pragma once

#include "eigenvalues/qz/complex_matrix.h"

// True when H(i, j) is nonzero or (i, j) is on the diagonal, where the
// identity is nonzero.
inline bool countsAsNonzero(const emxDynArray_creal_T* H, int32_T i, int32_T j) {
  const creal_T& h = element(H, i, j);
  return i == j || h.re != 0.0 || h.im != 0.0;
}
