// pathIsStable: the companion matrices of the path's dates, one after
// another, through the eigenvalue routines the stability modules use.
#include "statespace/stable_path.h"

#include "eigenvalues/hessenberg_qr/companion_eigenvalues.h"
#include "runtime/math/scalar_math.h"

int64_t stablePathWorkLength(int32_T n, int32_T p) {
  return int64_t(n) * n * p + companionWorkLength(n, p);
}

void varLagBlock(const real_T* beta, int32_T n, int32_T p, real_T* lags) {
  const int64_t equation = 1 + int64_t(n) * p;
  for (int32_T i = 0; i < n; ++i) {
    const real_T* row = beta + equation * i + 1;  // past the intercept c_i
    for (int64_t c = 0; c < int64_t(n) * p; ++c) lags[i + n * c] = row[c];
  }
}

bool pathIsStable(const real_T* B, int32_T n, int32_T p, int32_T T, real_T bound,
                  real_T* work) {
  const int64_t k = int64_t(n) * (1 + int64_t(n) * p);
  const int64_t blockLength = int64_t(n) * n * p;
  real_T* lags = work;
  for (int32_T t = 0; t < T; ++t) {
    const real_T* beta = B + k * t;
    for (int64_t e = 0; e < k; ++e) {
      if (muDoubleScalarIsInf(beta[e]) || muDoubleScalarIsNaN(beta[e])) return false;
    }
    varLagBlock(beta, n, p, lags);
    if (!(companionMaxModulus(lags, n, p, work + blockLength) < bound)) return false;
  }
  return true;
}
