// samplePath and drawStatePath: the backward pass of one path, from the
// last date to the first, each beta_t summed as m_t + G_t (beta_{t+1} - m_t)
// and then L_t z_t column by column.
#include "statespace/state_space.h"

namespace {

// beta += L z for a lower factor L of order k.
void addFactorTimes(const real_T* L, int32_T k, const real_T* z, real_T* beta) {
  for (int32_T j = 0; j < k; ++j) {
    const real_T* column = L + int64_t(k) * j;
    const real_T factor = z[j];
    for (int32_T i = j; i < k; ++i) beta[i] += column[i] * factor;
  }
}

}  // namespace

void samplePath(const StateSpaceModel& model, const PathWork& work, const real_T* Z,
                real_T* B) {
  const int32_T k = model.k;
  const int64_t square = int64_t(k) * k;
  real_T* gap = work.scratch;  // beta_{t+1} - m_t
  const int32_T last = model.T - 1;
  {
    const real_T* m = work.means + int64_t(k) * last;
    real_T* beta = B + int64_t(k) * last;
    for (int32_T i = 0; i < k; ++i) beta[i] = m[i];
    addFactorTimes(work.factors + square * last, k, Z + int64_t(k) * last, beta);
  }
  for (int32_T t = last - 1; t >= 0; --t) {
    const real_T* m = work.means + int64_t(k) * t;
    const real_T* next = B + int64_t(k) * (t + 1);
    real_T* beta = B + int64_t(k) * t;
    for (int32_T i = 0; i < k; ++i) gap[i] = next[i] - m[i];
    // Column i of G_t' is row i of G_t.
    const real_T* gain = work.gains + square * t;
    for (int32_T i = 0; i < k; ++i) {
      const real_T* row = gain + int64_t(k) * i;
      real_T sum = 0.0;
      for (int32_T c = 0; c < k; ++c) sum += row[c] * gap[c];
      beta[i] = m[i] + sum;
    }
    addFactorTimes(work.factors + square * t, k, Z + int64_t(k) * t, beta);
  }
}

StateSpaceStatus drawStatePath(const StateSpaceModel& model, const PathWork& work,
                               const real_T* Z, real_T* B, real_T* loglik) {
  StateSpaceStatus status = filterStates(model, work, loglik);
  if (status.fault != StateSpaceFault::None) return status;
  status = smoothingFactors(model, work);
  if (status.fault != StateSpaceFault::None) return status;
  samplePath(model, work, Z, B);
  return status;
}
