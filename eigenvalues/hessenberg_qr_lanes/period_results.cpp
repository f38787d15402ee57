// The shared steps of companionMaxModuli's paths: the finite check, a
// finished period's modulus (the correctly rounded hypot of each
// eigenvalue, the largest kept, as companionMaxModulus takes it), and the
// scalar routine for one period, with the run's iteration limit.
#include "eigenvalues/hessenberg_qr_lanes/period_results.h"

#include <cmath>
#include <limits>

#include "eigenvalues/hessenberg_qr/companion_eigenvalues.h"
#include "eigenvalues/hessenberg_qr/real_eigenvalue_steps.h"
#include "eigenvalues/hessenberg_qr_lanes/lane_qr_state.h"
#include "runtime/math/correctly_rounded_hypot.h"

bool periodIsFinite(const PeriodRun& run, const real_T* lags) {
  const int64_t count = static_cast<int64_t>(run.n) * run.n * run.p;
  for (int64_t k = 0; k < count; ++k) {
    if (!std::isfinite(lags[k])) return false;
  }
  return true;
}

void finishPeriod(const PeriodRun& run, RunProgress& progress, int32_T t, const real_T* wr,
                  const real_T* wi, bool converged) {
  const int32_T order = run.n * run.p;
  // NaN stays in place for a period that did not converge, and it also fails the bound test below,
  // so such a period stops a run with stopsAtBound.
  real_T largest = std::numeric_limits<real_T>::quiet_NaN();
  if (converged) {
    largest = 0.0;
    for (int32_T k = 0; k < order; ++k) {
      const real_T modulus = correctly_rounded_hypot(wr[k], wi[k]);
      if (modulus > largest) largest = modulus;
    }
  }
  run.moduli[t] = largest;
  if (run.eigenvalues != nullptr) {
    // With order 6, period 2 starts at 24: real parts in 24..29, imaginary parts in 30..35.
    real_T* out = run.eigenvalues + static_cast<int64_t>(t) * 2 * order;
    for (int32_T k = 0; k < order; ++k) out[k] = wr[k];
    for (int32_T k = 0; k < order; ++k) out[order + k] = wi[k];
  }
  // The negated comparison makes a NaN count as not below the bound. Lanes can finish periods out
  // of order, so the stop only moves down: with stop at 7, period 5 lowers it to 5 and period 9
  // changes nothing. Lowering it clears nonFinite, which described the later period.
  if (run.stopsAtBound && !(largest < run.bound) && t < progress.stop) {
    progress.stop = t;
    progress.nonFinite = false;
  }
}

void finishScalarPeriod(const PeriodRun& run, RunProgress& progress, int32_T t, real_T* work) {
  const int32_T order = run.n * run.p;
  const real_T* lags = runLags(run, t);
  // The eigenvalues sit past the first companionWorkLength doubles, which are the routine's own
  // work.
  real_T* const wr = work + companionWorkLength(run.n, run.p);
  real_T* const wi = wr + order;
  bool converged;
  if (run.iterationLimit == 0) {
    converged = companionEigenvalues(lags, run.n, run.p, work, wr, wi);
  } else {
    LaneQrState state{};
    state.wr = wr;
    state.wi = wi;
    real_T* const matrix = work;
    // prepareLanePeriod must run first, since it fills the matrix and state. Its false means no
    // iteration is needed, so the period counts as converged and hessenbergEigenvalues is skipped.
    converged = !prepareLanePeriod(lags, run.n, run.p, run.iterationLimit, matrix,
                                   matrix + static_cast<int64_t>(order) * order, state) ||
                hessenbergEigenvalues(matrix, order, state.ilo, state.ihi, wr, wi,
                                      state.iterationLimit);
  }
  finishPeriod(run, progress, t, wr, wi, converged);
}

PeriodRunEnd maxModuliOnePeriodAtATime(const PeriodRun& run, real_T* work) {
  RunProgress progress;
  progress.stop = run.periods;
  // finishScalarPeriod may lower progress.stop to t, which ends the loop after this period.
  for (int32_T t = 0; t < progress.stop; ++t) {
    if (!periodIsFinite(run, runLags(run, t))) return {t, true};
    finishScalarPeriod(run, progress, t, work);
  }
  return {progress.stop, false};
}
