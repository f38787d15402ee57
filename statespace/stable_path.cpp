// pathIsStable: the companion matrices of the path's dates, all at once,
// through the routine the stability modules use (in vector lanes where
// this process has them).
#include "statespace/stable_path.h"

#include "eigenvalues/hessenberg_qr_lanes/companion_max_moduli.h"
#include "runtime/math/scalar_math.h"

int64_t stablePathWorkLength(int32_T n, int32_T p, int32_T T) {
  return int64_t(T) * (int64_t(n) * n * p + 1) + companionLanesWorkLength(n, p);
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
  real_T* const lags = work;
  real_T* const moduli = lags + blockLength * T;
  for (int32_T t = 0; t < T; ++t) {
    const real_T* beta = B + k * t;
    for (int64_t e = 0; e < k; ++e) {
      if (muDoubleScalarIsInf(beta[e]) || muDoubleScalarIsNaN(beta[e])) return false;
    }
    varLagBlock(beta, n, p, lags + blockLength * t);
  }
  const PeriodRun run{lags, n, p, T, true, bound, 0, moduli, nullptr};
  bool fallback = false;
  return companionMaxModuli(selectedLanePath(&fallback), run, moduli + T).stop == T;
}
