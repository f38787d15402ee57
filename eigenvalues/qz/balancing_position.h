// The search both balancing searches make over the pair (H, I), and the
// test it applies to each position.
#pragma once

#include "eigenvalues/qz/complex_matrix.h"

// True when H(i, j) is nonzero or (i, j) is on the diagonal, where the
// identity is nonzero.
inline bool countsAsNonzero(const emxDynArray_creal_T* H, int32_T i, int32_T j) {
  const creal_T& h = element(H, i, j);
  return i == j || h.re != 0.0 || h.im != 0.0;
}

enum class BalancingLine { Row, Column };

// Looks at the rows (or columns) from, from + step, ... up to `to` and stops
// at the first whose only position counting as nonzero among the columns
// (or rows) first..last is one position, returned in (i, j). False when no
// line qualifies. The row and the column search differ only in these
// arguments.
inline bool findSingleNonzero(const emxDynArray_creal_T* H, BalancingLine line, int32_T from,
                              int32_T to, int32_T step, int32_T first, int32_T last, int32_T* i,
                              int32_T* j) {
  for (int32_T l = from; step > 0 ? l <= to : l >= to; l += step) {
    int32_T found = 0;
    int32_T position = 0;
    for (int32_T k = first; k <= last && found < 2; ++k) {
      const bool nonzero =
          line == BalancingLine::Row ? countsAsNonzero(H, l, k) : countsAsNonzero(H, k, l);
      if (nonzero) {
        ++found;
        position = k;
      }
    }
    if (found == 1) {
      *i = line == BalancingLine::Row ? l : position;
      *j = line == BalancingLine::Row ? position : l;
      return true;
    }
  }
  return false;
}
