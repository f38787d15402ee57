// companionMaxModulus: the largest eigenvalue modulus of one period's companion
// matrix.
//
// The eigenvalues come from companionEigenvalues into the last 2N doubles
// of `work`; each modulus is the correctly rounded hypot of its parts, so
// the result is the exact modulus of the computed eigenvalue rounded once.
// Returns NaN when the iteration did not converge.
#include <limits>

#include "eigenvalues/hessenberg_qr/companion_eigenvalues.h"
#include "runtime/math/correctly_rounded_hypot.h"

real_T companionMaxModulus(const real_T* lags, int32_T n, int32_T p, real_T* work) {
  const int64_t order = static_cast<int64_t>(n) * p;
  real_T* const wr = work + order * order + 2 * order;
  real_T* const wi = wr + order;
  if (!companionEigenvalues(lags, n, p, work, wr, wi)) {
    return std::numeric_limits<real_T>::quiet_NaN();
  }
  real_T largest = 0.0;
  for (int64_t k = 0; k < order; ++k) {
    const real_T modulus = correctly_rounded_hypot(wr[k], wi[k]);
    if (modulus > largest) largest = modulus;
  }
  return largest;
}
