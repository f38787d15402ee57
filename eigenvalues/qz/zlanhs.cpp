// eml_matlab_zlanhs: Frobenius norm of an upper Hessenberg block.
//
// Returns sqrt(sum |H(i, j)|^2) over the block H(ilo:ihi, ilo:ihi),
// taking only the entries on or above the first subdiagonal (i <= j + 1).
// The sum is kept as scale^2 * ssq with scale the largest component seen,
// taken real part first, then imaginary part, column by column, so it
// neither overflows nor underflows. Cannot fail.
#include "eigenvalues/qz/qz.h"

namespace {

struct ScaledSum {
  real_T scale = 0.0;
  real_T ssq = 0.0;
  bool first = true;

  void add(real_T component) {
    if (component == 0.0) return;
    const real_T a = muDoubleScalarAbs(component);
    if (first) {
      ssq = 1.0;
      scale = a;
      first = false;
    } else if (scale < a) {
      const real_T ratio = scale / a;
      ssq = ratio * ssq * ratio + 1.0;
      scale = a;
    } else {
      const real_T ratio = a / scale;
      ssq += ratio * ratio;
    }
  }
};

}  // namespace

real_T eml_matlab_zlanhs(const emxDynArray_creal_T* H, int32_T ilo, int32_T ihi) {
  ScaledSum sum;
  for (int32_T j = ilo; j <= ihi; ++j) {
    const int32_T last = j + 1 < ihi ? j + 1 : ihi;
    for (int32_T i = ilo; i <= last; ++i) {
      const creal_T& h = element(H, i, j);
      sum.add(h.re);
      sum.add(h.im);
    }
  }
  return sum.scale * muDoubleScalarSqrt(sum.ssq);
}
