// What every path of companionMaxModuli shares: where a run stands, a
// finished period's results, and the scalar routine for one period.
#pragma once

#include "eigenvalues/hessenberg_qr_lanes/companion_max_moduli.h"

struct RunProgress {
  int32_T next = 0;  // the next period to start
  int32_T stop;      // periods from here on are not wanted
  bool nonFinite = false;
};

// Period t's n x (n*p) block.
inline const real_T* runLags(const PeriodRun& run, int32_T t) {
  return run.lags + static_cast<int64_t>(t) * run.n * run.n * run.p;
}

// Whether every coefficient of the block is finite.
bool periodIsFinite(const PeriodRun& run, const real_T* lags);

// Stores period t's modulus (NaN unless converged) and eigenvalues, and
// stops the run there when its modulus is not below the bound.
void finishPeriod(const PeriodRun& run, RunProgress& progress, int32_T t, const real_T* wr,
                  const real_T* wi, bool converged);

// Period t by the scalar routine, finished. `work` holds
// companionWorkLength(n, p) + 2N doubles.
void finishScalarPeriod(const PeriodRun& run, RunProgress& progress, int32_T t, real_T* work);

// companionMaxModuli on the scalar path.
PeriodRunEnd maxModuliOnePeriodAtATime(const PeriodRun& run, real_T* work);
