// companionEigenvalues: all eigenvalues of one period's companion matrix.
//
// The matrix is scaled into range by companionScaling, its eigenvalues
// found by scaledCompanionEigenvalues and scaled back, each part rounded
// once: a part beyond the largest double becomes Inf.
#include "eigenvalues/hessenberg_qr/companion_eigenvalues.h"

#include "eigenvalues/hessenberg_qr/companion_scaling.h"

bool companionEigenvalues(const real_T* lags, int32_T n, int32_T p, real_T* work, real_T* wr,
                          real_T* wi) {
  const int32_T order = n * p;
  const CompanionScaling scaling = companionScaling(lags, static_cast<int64_t>(n) * order);
  if (!scaledCompanionEigenvalues(lags, n, p, scaling, work, wr, wi)) return false;
  if (scaling.inverse != 1.0) {
    for (int32_T k = 0; k < order; ++k) {
      wr[k] *= scaling.inverse;
      wi[k] *= scaling.inverse;
    }
  }
  return true;
}
