// eml_zrot_rows: applies a plane rotation to two rows of a complex matrix.
//
// For every column k in first..last, with x = H(xRow, k) and y = H(yRow, k):
//   x' = c*x + s*y,   y' = c*y - conj(s)*x,
// each product formed exactly as written below, so rows rotated here and
// columns rotated by eml_zrot_cols round alike. Cannot fail.
#include "eigenvalues/qz/qz.h"
#include "eigenvalues/qz/rotate_pair.h"

void eml_zrot_rows(emxDynArray_creal_T* H, real_T c, const creal_T& s, int32_T xRow,
                   int32_T yRow, int32_T first, int32_T last) {
  // Local copies: the stores into H could otherwise alias s and H's extents.
  const creal_T sine = s;
  const int32_T stride = H->size[0];
  creal_T* x = &element(H, xRow, 1);
  creal_T* y = &element(H, yRow, 1);
  for (int32_T k = first - 1; k < last; ++k) {
    rotatePair(c, sine, x[stride * k], y[stride * k]);
  }
}
