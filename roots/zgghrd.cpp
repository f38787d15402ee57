// eml_matlab_zgghrd: reduction of the pair (H, I) to Hessenberg form.
//
// For each column jcol = ilo .. ihi - 2, zeroes H(ihi, jcol), ...,
// H(jcol + 2, jcol) from the bottom up, each with a rotation of rows
// jrow - 1 and jrow generated from the two entries, applied from the
// left over columns jcol + 1 .. ihi and, as (c, -s), from the right over
// rows ilo .. ihi, which keeps the second matrix the identity. Only the
// active block is touched; the entries outside it play no part in the
// eigenvalues. Cannot fail.
#include "roots/complex_matrix.h"
#include "roots/eig.h"
#include "roots/qz.h"

void eml_matlab_zgghrd(int32_T ilo, int32_T ihi, emxDynArray_creal_T* H) {
  for (int32_T jcol = ilo; jcol <= ihi - 2; ++jcol) {
    for (int32_T jrow = ihi; jrow >= jcol + 2; --jrow) {
      real_T c;
      creal_T s;
      creal_T r;
      eml_matlab_zlartg(element(H, jrow - 1, jcol), element(H, jrow, jcol), &c, &s, &r);
      element(H, jrow - 1, jcol) = r;
      element(H, jrow, jcol) = creal_T{0.0, 0.0};
      eml_zrot_rows(H, c, s, jrow - 1, jrow, jcol + 1, ihi);
      s.re = -s.re;
      s.im = -s.im;
      eml_zrot_cols(H, c, s, jrow, jrow - 1, ilo, ihi);
    }
  }
}
