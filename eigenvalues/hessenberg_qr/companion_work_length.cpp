// companionWorkLength: the work the companion eigenvalue routines need.
//
// For the order N = n * p: the matrix (N * N), two vectors of N for the
// balancing's scales and the Hessenberg reduction, and the eigenvalues'
// real and imaginary parts (N each), which companionMaxModulus keeps
// there. Cannot fail for n, p >= 1 whose order fits an int32_T.
#include "eigenvalues/hessenberg_qr/companion_eigenvalues.h"

#include <cassert>
#include <cstdint>

int64_t companionWorkLength(int32_T n, int32_T p) {
  const int64_t order = static_cast<int64_t>(n) * p;
  assert(n >= 1 && p >= 1 && order <= INT32_MAX);
  return order * order + 4 * order;
}
