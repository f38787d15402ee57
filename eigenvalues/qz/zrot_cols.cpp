// eml_zrot_cols: applies a plane rotation to two columns of a complex
// matrix.
//
// For every row k in first..last, with x = H(k, xColumn) and
// y = H(k, yColumn):
//   x' = c*x + s*y,   y' = c*y - conj(s)*x,
// with the same arithmetic as eml_zrot_rows. Cannot fail.
#include "eigenvalues/qz/qz.h"
#include "eigenvalues/qz/rotate_pair.h"

void eml_zrot_cols(emxDynArray_creal_T* H, real_T c, const creal_T& s, int32_T xColumn,
                   int32_T yColumn, int32_T first, int32_T last) {
  // Local copies: the stores into H could otherwise alias s and H's extents.
  const creal_T sine = s;
  creal_T* x = &element(H, 1, xColumn);
  creal_T* y = &element(H, 1, yColumn);
  for (int32_T k = first - 1; k < last; ++k) rotatePair(c, sine, x[k], y[k]);
}
