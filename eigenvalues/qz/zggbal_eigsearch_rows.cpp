// eml_zggbal_eigsearch_rows: the row search of permutation balancing.
//
// Looks at rows ihi, ihi - 1, ..., 1 of H and stops at the first whose
// only nonzero position in columns 1..ihi is one position (i, j). The
// diagonal position counts as nonzero whatever H holds there, since the
// second matrix of the pair is the identity; so the position found is the
// diagonal one. Returns false when no row qualifies. Cannot fail.
#include "eigenvalues/qz/balancing_position.h"
#include "eigenvalues/qz/eig.h"

bool eml_zggbal_eigsearch_rows(const emxDynArray_creal_T* H, int32_T ihi, int32_T* i,
                               int32_T* j) {
  return findSingleNonzero(H, BalancingLine::Row, ihi, 1, -1, 1, ihi, i, j);
}
