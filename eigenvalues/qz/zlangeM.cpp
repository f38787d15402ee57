// eml_matlab_zlangeM: largest modulus of the elements of a complex array.
//
// Scans X in column-major order, taking each modulus with hypot; returns
// NaN at the first NaN modulus, otherwise the largest modulus (0 for an
// empty array). Cannot fail.
#include <limits>

#include "eigenvalues/qz/eig.h"
#include "runtime/math/scalar_math.h"

real_T eml_matlab_zlangeM(const emxDynArray_creal_T* X) {
  real_T largest = 0.0;
  const int32_T count = numel(X);
  for (int32_T k = 0; k < count; ++k) {
    const real_T modulus = muDoubleScalarHypot(X->data[k].re, X->data[k].im);
    if (muDoubleScalarIsNaN(modulus)) return std::numeric_limits<real_T>::quiet_NaN();
    if (modulus > largest) largest = modulus;
  }
  return largest;
}
