// companionEigenvalues: all eigenvalues of one period's companion matrix.
//
// The matrix is scaled into range by companionScaling, its eigenvalues
// found by scaledCompanionEigenvalues and scaled back, each part rounded
// once: a part beyond the largest double becomes Inf.
#include "eigenvalues/hessenberg_qr/companion_eigenvalues.h"

#include <cassert>
#include <cmath>
#include <cstdint>

#include "eigenvalues/hessenberg_qr/companion_scaling.h"

namespace {

// The precondition the debug builds assert: the iteration need not
// converge on Inf or NaN.
[[maybe_unused]] bool allFinite(const real_T* x, int64_t count) {
  for (int64_t k = 0; k < count; ++k) {
    if (!std::isfinite(x[k])) return false;
  }
  return true;
}

}  // namespace

bool companionEigenvalues(const real_T* lags, int32_T n, int32_T p, real_T* work, real_T* wr,
                          real_T* wi) {
  assert(n >= 1 && p >= 1 && static_cast<int64_t>(n) * p <= INT32_MAX);
  assert(allFinite(lags, static_cast<int64_t>(n) * n * p));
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
