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
  return findSingleNonzero(H, BalancingLine::Column, ilo, ihi, 1, ilo, ihi, i, j);
}
