// A period's companion matrix, balanced and reduced, ready for the lane
// iteration.
//
// The same construction, balancing (its permutation here, its scaling by the
// caller or below) and reduction (the scalar routines
// themselves) as companionEigenvalues, and the set-up that
// hessenbergEigenvalues does before its first iteration. Cannot fail.
#include "eigenvalues/hessenberg_qr/double_shift_rules.h"
#include "eigenvalues/hessenberg_qr/real_eigenvalue_steps.h"
#include "eigenvalues/hessenberg_qr_lanes/lane_qr_state.h"

void isolateLanePeriod(const real_T* lags, int32_T n, int32_T p, real_T* matrix,
                       LaneQrState& state) {
  const int32_T order = n * p;
  const OneBasedMatrix a{matrix, order};
  for (int32_T j = 1; j <= order; ++j) {
    real_T* column = a.column(j);
    const real_T* lag = lags + static_cast<int64_t>(j - 1) * n - 1;
    for (int32_T i = 1; i <= n; ++i) column[i] = lag[i];
    for (int32_T i = n + 1; i <= order; ++i) column[i] = 0.0;
    if (j + n <= order) column[j + n] = 1.0;
  }
  state.order = order;
  isolateEigenvalues(matrix, order, order, &state.ilo, &state.ihi);
  for (int32_T i = 1; i <= order; ++i) {
    if (i >= state.ilo && i <= state.ihi) continue;
    state.wr[i - 1] = a(i, i);
    state.wi[i - 1] = 0.0;
  }
}

bool setUpLaneIteration(const LaneEntries& h, int64_t iterationLimit, LaneQrState& state) {
  const int32_T ilo = state.ilo;
  const int32_T ihi = state.ihi;
  if (ilo == ihi) {
    state.wr[ilo - 1] = h(ilo, ilo);
    state.wi[ilo - 1] = 0.0;
  }
  if (ilo >= ihi) return false;

  for (int32_T j = ilo; j <= ihi - 3; ++j) {
    h(j + 2, j) = 0.0;
    h(j + 3, j) = 0.0;
  }
  if (ilo <= ihi - 2) h(ihi, ihi - 2) = 0.0;
  const int32_T nh = ihi - ilo + 1;
  state.i = ihi;
  state.l = ilo;
  state.its = 0;
  state.sinceDeflation = 0;
  state.iterationLimit = iterationLimit > 0 ? iterationLimit : hessenbergIterationLimit(nh);
  state.smallNum = negligibleMagnitude(nh);
  return true;
}

bool prepareLanePeriod(const real_T* lags, int32_T n, int32_T p, int64_t iterationLimit,
                       real_T* matrix, real_T* scratch, LaneQrState& state) {
  isolateLanePeriod(lags, n, p, matrix, state);
  const int32_T order = n * p;
  scaleForEigenvalues(matrix, order, state.ilo, state.ihi, scratch);
  reduceToHessenberg(matrix, order, order, state.ilo, state.ihi, scratch);
  return setUpLaneIteration(LaneEntries{matrix, order, 1, 0}, iterationLimit, state);
}
