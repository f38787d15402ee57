// eml_zggbal_eigsearch_cols: the column search of permutation balancing.
//
// Looks at columns ilo, ilo + 1, ..., ihi of H and stops at the first
// whose only nonzero position in rows ilo..ihi is one position (i, j); the
// diagonal position always counts (the identity's entry), so it is the
// diagonal one. Returns false when no column qualifies. Cannot fail.
#include "eigenvalues/qz/balancing_position.h"
#include "eigenvalues/qz/eig.h"

bool eml_zggbal_eigsearch_cols(const emxDynArray_creal_T* H, int32_T ilo, int32_T ihi,
                               int32_T* i, int32_T* j) {
  for (int32_T column = ilo; column <= ihi; ++column) {
    int32_T found = 0;
    int32_T row = 0;
    for (int32_T k = ilo; k <= ihi && found < 2; ++k) {
      if (countsAsNonzero(H, k, column)) {
        ++found;
        row = k;
      }
    }
    if (found == 1) {
      *i = row;
      *j = column;
      return true;
    }
  }
  return false;
}
