// eml_matlab_zggbal: permutation balancing of the pair (H, I).
//
// Moves eigenvalues that a zero row or column isolates out of the way by
// symmetric row and column exchanges (which keep the second matrix the
// identity): rows found by the row search go to the bottom, shrinking ihi;
// then columns found by the column search go to the top, raising ilo. No
// scaling is done. Results: the active block ilo..ihi, and rscale (N
// entries), whose entry at each moved position holds the column it came
// from. N must be at least 1. Ends the call only when rscale cannot grow.
#include "eigenvalues/qz/complex_matrix.h"
#include "eigenvalues/qz/eig.h"
#include "runtime/errors/site_records.h"
#include "runtime/errors/site_words.h"
#include "runtime/errors/toolbox_paths.h"

namespace {

constexpr ErrorSiteInfo kScaleGrowth =
    SiteSource{"eml_matlab_zggbal", MATLAB_LAPACK_FILE("eml_matlab_zggbal")}.error(1, 37);

void swapRows(emxDynArray_creal_T* H, int32_T a, int32_T b, int32_T first, int32_T last) {
  for (int32_T k = first; k <= last; ++k) {
    const creal_T t = element(H, a, k);
    element(H, a, k) = element(H, b, k);
    element(H, b, k) = t;
  }
}

void swapColumns(emxDynArray_creal_T* H, int32_T a, int32_T b, int32_T first, int32_T last) {
  for (int32_T k = first; k <= last; ++k) {
    const creal_T t = element(H, k, a);
    element(H, k, a) = element(H, k, b);
    element(H, k, b) = t;
  }
}

constexpr SiteWords kZggbalSentences[] = {
    {&kScaleGrowth, kAllocatesOnly},
};

}  // namespace

constexpr SiteWordsTable kZggbalWords = wordsTable(kZggbalSentences);

void eml_matlab_zggbal(const CallFrame* frame, emxDynArray_creal_T* H, int32_T* ilo,
                       int32_T* ihi, emxDynArray_int32_T* rscale) {
  const int32_T n = H->size[0];
  resize1D(frame, rscale, n, &kScaleGrowth);
  for (int32_T k = 0; k < n; ++k) rscale->data[k] = 0;
  *ilo = 1;
  *ihi = n;
  if (n <= 1) {
    *ihi = 1;
    rscale->data[0] = 1;
    return;
  }

  int32_T i = 0;
  int32_T j = 0;
  while (eml_zggbal_eigsearch_rows(H, *ihi, &i, &j)) {
    if (i != *ihi) swapRows(H, i, *ihi, 1, n);
    if (j != *ihi) swapColumns(H, j, *ihi, 1, *ihi);
    rscale->data[*ihi - 1] = j;
    --*ihi;
    if (*ihi == 1) {
      rscale->data[0] = 1;
      return;
    }
  }

  while (eml_zggbal_eigsearch_cols(H, *ilo, *ihi, &i, &j)) {
    if (i != *ilo) swapRows(H, i, *ilo, *ilo, n);
    if (j != *ilo) swapColumns(H, j, *ilo, 1, *ihi);
    rscale->data[*ilo - 1] = j;
    ++*ilo;
    if (*ilo == *ihi) {
      rscale->data[*ilo - 1] = *ilo;
      return;
    }
  }
}
