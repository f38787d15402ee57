// companionMaxModuli in W lanes, the one definition every vector path
// instantiates in a translation unit of its own (compiled for its
// instruction set).
//
// Each lane holds one period. Periods start in order; a lane whose period
// has finished (converged, failed, or stopped the run) takes the next one,
// so lanes stay busy when periods need different numbers of iterations.
// Between double-shift steps each lane runs its scalar part (advanceLane);
// then every lane that has a step to make finds its shifts and starting
// row and makes the step, all lanes at once (startStepsInLanes,
// chaseLanes).
// Once the run stops at a period, lanes holding later periods are dropped
// and no period after it starts: at most W - 1 periods of work past it.
// The periods the lanes do not take are computed by the scalar routine as
// they come: those of takesScalarDriver, and those whose chase meets a
// rare rescaling (computed again from the start).
#pragma once

#include "eigenvalues/hessenberg_qr_lanes/chase_lanes.h"
#include "eigenvalues/hessenberg_qr_lanes/lane_qr_state.h"
#include "eigenvalues/hessenberg_qr_lanes/period_results.h"
#include "eigenvalues/hessenberg_qr_lanes/step_start_lanes.h"

template <int W, class Isa>
class LaneRun {
 public:
  LaneRun(const PeriodRun& run, real_T* work, LaneCounts* counts)
      : run_(run),
        order_(run.n * run.p),
        square_(static_cast<int64_t>(order_) * order_),
        lanes_(work),
        values_(lanes_ + W * square_),
        scalarWork_(values_ + W * 2 * order_),
        counts_(counts) {
    progress_.stop = run.periods;
    for (int q = 0; q < W; ++q) {
      period_[q] = -1;
      state_[q].wr = values_ + q * 2 * order_;
      state_[q].wi = state_[q].wr + order_;
    }
  }

  PeriodRunEnd finish() {
    for (int q = 0; q < W; ++q) start(q);
    for (;;) {
      ChaseLanes<W> chase;
      bool anyChase = false;
      for (int q = 0; q < W; ++q) anyChase |= advance(q, chase);
      if (!anyChase) break;
      startStepsInLanes<W, Isa>(lanes_, order_, chase);
      if (counts_ != nullptr) count(chase);
      chaseLanes<W, Isa>(lanes_, order_, chase);
      for (int q = 0; q < W; ++q) {
        if (chase.left[q] == 0) continue;
        if (period_[q] < progress_.stop) finishScalarPeriod(run_, progress_, period_[q], scalarWork_);
        start(q);
      }
    }
    return {progress_.stop, progress_.nonFinite};
  }

 private:
  // Gives lane q the next period that needs the iteration, finishing on
  // the way those that do not; leaves it idle when none is left.
  void start(int q) {
    period_[q] = -1;
    while (progress_.next < progress_.stop) {
      const int32_T t = progress_.next++;
      const real_T* lags = run_.lags + static_cast<int64_t>(t) * order_ * run_.n;
      if (!periodIsFinite(run_, lags)) {
        progress_.stop = t;
        progress_.nonFinite = true;
        return;
      }
      if (takesScalarDriver(lags, run_.n, run_.p)) {
        finishScalarPeriod(run_, progress_, t, scalarWork_);
        continue;
      }
      LaneQrState& state = state_[q];
      real_T* const matrix = scalarWork_;
      if (!prepareLanePeriod(lags, run_.n, run_.p, run_.iterationLimit, matrix,
                             matrix + square_, state)) {
        finishPeriod(run_, progress_, t, state.wr, state.wi, true);
        continue;
      }
      real_T* lane = lanes_ + q;
      for (int64_t k = 0; k < square_; ++k) lane[k * W] = matrix[k];
      period_[q] = t;
      return;
    }
  }

  // Runs lane q's scalar part up to its next double-shift step, which goes
  // into `chase`; returns false when the lane has none (it is idle).
  bool advance(int q, ChaseLanes<W>& chase) {
    chase.m[q] = INT64_MAX;
    chase.i[q] = 0;
    chase.l[q] = 0;
    for (int e = 0; e < 3; ++e) chase.v[e][q] = 0.0;
    for (int e = 0; e < 4; ++e) chase.shiftBlock[e][q] = 0.0;
    while (period_[q] >= 0) {
      if (period_[q] >= progress_.stop) {
        start(q);
        continue;
      }
      LaneQrState& state = state_[q];
      const LaneStep step = advanceLane(state, LaneEntries{lanes_, order_, W, q});
      if (step == LaneStep::kChase) {
        chase.i[q] = state.i;
        chase.l[q] = state.l;
        for (int e = 0; e < 4; ++e) chase.shiftBlock[e][q] = state.shiftBlock[e];
        return true;
      }
      finishPeriod(run_, progress_, period_[q], state.wr, state.wi, step == LaneStep::kConverged);
      start(q);
    }
    return false;
  }

  void count(const ChaseLanes<W>& chase) {
    int64_t first = INT64_MAX;
    int64_t last = 0;
    ++counts_->rounds;
    for (int q = 0; q < W; ++q) {
      if (chase.m[q] == INT64_MAX) continue;
      ++counts_->chasingLanes;
      counts_->laneColumns += chase.i[q] - chase.m[q];
      if (chase.m[q] < first) first = chase.m[q];
      if (chase.i[q] > last) last = chase.i[q];
    }
    counts_->sharedColumns += W * (last - first);
  }

  const PeriodRun& run_;
  const int32_T order_;
  const int64_t square_;
  real_T* const lanes_;       // W interleaved matrices
  real_T* const values_;      // each lane's eigenvalues, 2N
  real_T* const scalarWork_;  // one period's matrix for the set-up and the scalar routine
  LaneCounts* const counts_;
  RunProgress progress_;
  int32_T period_[W];  // the lane's period; -1 when idle
  LaneQrState state_[W];
};

template <int W, class Isa>
PeriodRunEnd maxModuliInLanes(const PeriodRun& run, real_T* work, LaneCounts* counts) {
  return LaneRun<W, Isa>(run, work, counts).finish();
}
