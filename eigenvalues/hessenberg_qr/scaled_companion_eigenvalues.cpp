// scaledCompanionEigenvalues: all eigenvalues of one period's companion
// matrix times a power of two.
//
// Writes the companion matrix of order N = n * p, times scaling.factor,
// into the front of `work` ([A_1 ... A_p] on top, the identity of order
// N - n below, left-aligned, zeros elsewhere), balances it, reduces the
// block left by the balancing to Hessenberg form and runs the double-shift
// QR iteration on it with the limit of 30 iterations per row (over at
// least ten rows). The entries isolated by the balancing are eigenvalues
// as they stand. Returns the iteration's verdict: false when it did not
// converge.
#include "eigenvalues/hessenberg_qr/companion_scaling.h"
#include "eigenvalues/hessenberg_qr/real_eigenvalue_steps.h"

bool scaledCompanionEigenvalues(const real_T* lags, int32_T n, int32_T p,
                                const CompanionScaling& scaling, real_T* work, real_T* wr,
                                real_T* wi) {
  const int32_T order = n * p;
  const int64_t ld = order;
  const real_T factor = scaling.factor;
  real_T* const a = work;
  real_T* const scratch = work + ld * ld;
  for (int32_T j = 0; j < order; ++j) {
    real_T* column = a + j * ld;
    const real_T* lag = lags + static_cast<int64_t>(j) * n;
    for (int32_T i = 0; i < n; ++i) column[i] = lag[i] * factor;
    for (int32_T i = n; i < order; ++i) column[i] = 0.0;
    if (j + n < order) column[j + n] = factor;
  }

  int32_T ilo = 1;
  int32_T ihi = order;
  balanceForEigenvalues(a, order, order, scratch, &ilo, &ihi);
  for (int32_T i = 1; i <= order; ++i) {
    if (i >= ilo && i <= ihi) continue;
    wr[i - 1] = a[(i - 1) + (i - 1) * ld];
    wi[i - 1] = 0.0;
  }
  reduceToHessenberg(a, order, order, ilo, ihi, scratch);
  return hessenbergEigenvalues(a, order, ilo, ihi, wr, wi, hessenbergIterationLimit(ihi - ilo + 1));
}
