// eml_matlab_zlascl: multiplies a complex array by cto / cfrom.
//
// The factor is applied in steps of 2^-969 or 2^969 while the remaining
// ratio would overflow or underflow, and then as the exact quotient of
// what remains, so the product is formed without an intermediate
// overflow. With the norms the eigenvalue driver passes, one step
// suffices. Cannot fail.
#include "eigenvalues/qz/eig.h"

namespace {

constexpr real_T kSmallStep = 0x1p-969;  // 2.004168360008973e-292
constexpr real_T kBigStep = 0x1p969;     // 4.9896007738368e291

}  // namespace

void eml_matlab_zlascl(real_T cfrom, real_T cto, emxDynArray_creal_T* X) {
  real_T cfromc = cfrom;
  real_T ctoc = cto;
  const int32_T count = numel(X);
  bool done = false;
  while (!done) {
    const real_T cfrom1 = cfromc * kSmallStep;
    const real_T cto1 = ctoc / kBigStep;
    real_T mul;
    if (cfrom1 > ctoc && ctoc != 0.0) {
      mul = kSmallStep;
      cfromc = cfrom1;
    } else if (cto1 > cfromc) {
      mul = kBigStep;
      ctoc = cto1;
    } else {
      mul = ctoc / cfromc;
      done = true;
    }
    for (int32_T k = 0; k < count; ++k) {
      X->data[k].re *= mul;
      X->data[k].im *= mul;
    }
  }
}
