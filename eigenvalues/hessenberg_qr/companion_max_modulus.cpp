// companionMaxModulus: the largest eigenvalue modulus of one period's companion
// matrix.
//
// The eigenvalues of the matrix scaled into range (companionScaling) come
// from scaledCompanionEigenvalues into the last 2N doubles of `work`; each
// modulus is the correctly rounded hypot of its parts, and the largest is
// scaled back by one exact multiplication, so the result is the exact
// modulus of the computed eigenvalue rounded once (Inf beyond the largest
// double). Returns NaN when the iteration did not converge.
#include <limits>

#include "eigenvalues/hessenberg_qr/companion_eigenvalues.h"
#include "eigenvalues/hessenberg_qr/companion_scaling.h"
#include "runtime/math/correctly_rounded_hypot.h"

real_T companionMaxModulus(const real_T* lags, int32_T n, int32_T p, real_T* work) {
  const int64_t order = static_cast<int64_t>(n) * p;
  real_T* const wr = work + order * order + 2 * order;
  real_T* const wi = wr + order;
  const CompanionScaling scaling = companionScaling(lags, n * order);
  if (!scaledCompanionEigenvalues(lags, n, p, scaling, work, wr, wi)) {
    return std::numeric_limits<real_T>::quiet_NaN();
  }
  real_T largest = 0.0;
  for (int64_t k = 0; k < order; ++k) {
    const real_T modulus = correctly_rounded_hypot(wr[k], wi[k]);
    if (modulus > largest) largest = modulus;
  }
  return largest * scaling.inverse;
}
