// The arithmetic of one rotated element pair, shared by the row and the
// column rotation so that both round identically.
#pragma once

#include "runtime/types.h"

// x <- c*x + s*y and y <- c*y - conj(s)*x, in this order of operations.
inline void rotatePair(real_T c, const creal_T& s, creal_T& x, creal_T& y) {
  const creal_T xNew = {c * x.re + (s.re * y.re - s.im * y.im),
                        c * x.im + (s.re * y.im + s.im * y.re)};
  const creal_T yNew = {c * y.re - (s.re * x.re + s.im * x.im),
                        c * y.im - (s.re * x.im - s.im * x.re)};
  x = xNew;
  y = yNew;
}
