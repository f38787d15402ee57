// eml_matlab_zgghrd: reduction of the pair (H, I) to Hessenberg form.
//
// For each column jcol = ilo .. ihi - 2, zeroes H(ihi, jcol), ...,
// H(jcol + 2, jcol) from the bottom up, each with a rotation of rows
// jrow - 1 and jrow generated from the two entries, applied from the
// left over columns jcol + 1 .. ihi and, as (c, -s), from the right over
// rows ilo .. ihi, which keeps the second matrix the identity. Only the
// active block is touched; the entries outside it play no part in the
// eigenvalues. Cannot fail.
//
// A step whose entry to zero is already +0 + 0i, with the entry above it
// below 2^458 in its larger part, changes nothing: the rotation generated
// is c = 1 with s zero and r the entry above itself, and on finite entries
// such a rotation leaves every one as it is, except that it may turn a -0
// into +0. So while H is finite and holds no negative zero, those steps
// are skipped; a companion matrix, Hessenberg already, then costs one
// scan. Once a step has rotated, every later step is done in full.
#include <cmath>

#include "eigenvalues/qz/complex_matrix.h"
#include "eigenvalues/qz/eig.h"
#include "eigenvalues/qz/qz.h"

namespace {

constexpr real_T kScaleLimit = 0x1p458;  // the rotation generator's scaling threshold

// Finite, and not -0.
bool isPlain(real_T x) { return std::isfinite(x) && !(x == 0.0 && std::signbit(x)); }

bool allPlain(const emxDynArray_creal_T* H) {
  const int32_T count = numel(H);
  for (int32_T k = 0; k < count; ++k) {
    if (!isPlain(H->data[k].re) || !isPlain(H->data[k].im)) return false;
  }
  return true;
}

bool isPositiveZero(const creal_T& x) {
  return x.re == 0.0 && x.im == 0.0 && !std::signbit(x.re) && !std::signbit(x.im);
}

// The step zeroing g below f would leave H exactly as it is.
bool stepChangesNothing(const creal_T& f, const creal_T& g) {
  const real_T fmax = std::fmax(std::fabs(f.re), std::fabs(f.im));
  return isPositiveZero(g) && fmax < kScaleLimit;
}

}  // namespace

void eml_matlab_zgghrd(int32_T ilo, int32_T ihi, emxDynArray_creal_T* H) {
  bool skipping = ihi - ilo >= 2 && allPlain(H);
  for (int32_T jcol = ilo; jcol <= ihi - 2; ++jcol) {
    for (int32_T jrow = ihi; jrow >= jcol + 2; --jrow) {
      if (skipping && stepChangesNothing(element(H, jrow - 1, jcol), element(H, jrow, jcol))) {
        continue;
      }
      skipping = false;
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
