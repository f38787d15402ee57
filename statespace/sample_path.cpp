// samplePath and drawStatePath: the backward pass of one path, from the
// last date to the first, each beta_t summed as m_t, then G_t (beta_{t+1} -
// m_t) and then L_t z_t, column by column.
#include "statespace/state_space.h"

#include "statespace/column_updates.h"

namespace {

// beta += L z for a lower factor L of order k, whole columns: the zeros
// above the diagonal cost less than rows cut short.
void addLowerTimes(const real_T* L, int32_T k, const real_T* z, real_T* beta) {
  addColumns(beta, 0, k, L, k, z, 1, k);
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
    addLowerTimes(work.factors + square * last, k, Z + int64_t(k) * last, beta);
  }
  for (int32_T t = last - 1; t >= 0; --t) {
    const real_T* m = work.means + int64_t(k) * t;
    const real_T* next = B + int64_t(k) * (t + 1);
    real_T* beta = B + int64_t(k) * t;
    for (int32_T i = 0; i < k; ++i) gap[i] = next[i] - m[i];
    for (int32_T i = 0; i < k; ++i) beta[i] = m[i];
    addColumns(beta, 0, k, work.gains + square * t, k, gap, 1, k);
    addLowerTimes(work.factors + square * t, k, Z + int64_t(k) * t, beta);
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
