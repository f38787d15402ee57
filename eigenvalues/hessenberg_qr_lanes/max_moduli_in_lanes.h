// companionMaxModuli in W lanes, the one definition every vector path
// instantiates in a translation unit of its own (compiled for its
// instruction set).
//
// Each lane holds one period. Periods are prepared W at a time (built and
// permuted one by one, scaled and reduced to Hessenberg form in all lanes
// at once, scaleForEigenvaluesInLanes and reduceToHessenbergInLanes) and
// handed out in order; a lane whose period
// has finished (converged, failed, or stopped the run) takes the next one,
// so lanes stay busy when periods need different numbers of iterations.
// Between double-shift steps each lane runs its scalar part (advanceLane);
// then every lane that has a step to make finds its shifts and starting
// row and makes the step, all lanes at once (startStepsInLanes,
// chaseLanes).
// Once the run stops at a period, lanes holding later periods are dropped
// and no period after it starts: at most W - 1 periods iterated and one
// batch prepared past it.
// The periods the lanes do not take are computed by the scalar routine as
// they come: those of takesScalarDriver, and those whose balancing,
// reduction or chase meets a rare rescaling (computed again from the start).
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>

#include "eigenvalues/hessenberg_qr/real_eigenvalue_steps.h"
#include "eigenvalues/hessenberg_qr_lanes/balance_in_lanes.h"
#include "eigenvalues/hessenberg_qr_lanes/advance_lane.h"
#include "eigenvalues/hessenberg_qr_lanes/chase_lanes.h"
#include "eigenvalues/hessenberg_qr_lanes/lane_qr_state.h"
#include "eigenvalues/hessenberg_qr_lanes/period_results.h"
#include "eigenvalues/hessenberg_qr_lanes/reduce_in_lanes.h"
#include "eigenvalues/hessenberg_qr_lanes/step_start_lanes.h"

template <int W, class Isa>
class LaneRun {
 public:
  LaneRun(const PeriodRun& run, real_T* work, LaneCounts* counts)
      : run_(run),
        order_(run.n * run.p),
        square_(static_cast<int64_t>(order_) * order_),
        lanes_(alignedToLine(work)),
        staged_(lanes_ + W * square_),
        values_(staged_ + W * square_),
        laneScratch_(values_ + 2 * W * 2 * order_),
        scalarWork_(laneScratch_ + W * order_),
        counts_(counts) {
    progress_.stop = run.periods;
    // Each lane and each staged period holds one of 2W buffers of
    // eigenvalues; a lane taking a staged period swaps buffers with it.
    for (int q = 0; q < W; ++q) {
      period_[q] = -1;
      useValues(state_[q], q);
      useValues(slot_[q].state, W + q);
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
  enum class Kind { kIterate, kNoIteration, kScalar };
  struct Staged {
    int32_T t;
    Kind kind;
    LaneQrState state;
  };

  // A vector of lanes that straddles two cache lines costs two accesses,
  // and a store that does cannot pass its value on to the next load: the
  // interleaved matrices start on a line, so that none does.
  static real_T* alignedToLine(real_T* work) {
    const auto address = reinterpret_cast<uintptr_t>(work);
    return work + ((kLineBytes - address % kLineBytes) % kLineBytes) / sizeof(real_T);
  }

  void useValues(LaneQrState& state, int buffer) {
    state.wr = values_ + buffer * 2 * order_;
    state.wi = state.wr + order_;
  }

  // Gives lane q the next staged period that needs the iteration, finishing
  // on the way those that do not; leaves it idle when none is left.
  void start(int q) {
    period_[q] = -1;
    for (;;) {
      if (handed_ == stagedCount_) {
        if (progress_.next >= progress_.stop) return;
        prepareBatch();
        if (stagedCount_ == 0) return;
      }
      const int slot = handed_++;
      Staged& s = slot_[slot];
      if (s.t >= progress_.stop) continue;
      if (s.kind == Kind::kScalar) {
        finishScalarPeriod(run_, progress_, s.t, scalarWork_);
        continue;
      }
      if (s.kind == Kind::kNoIteration) {
        finishPeriod(run_, progress_, s.t, s.state.wr, s.state.wi, true);
        continue;
      }
      const real_T* from = staged_ + slot;
      real_T* to = lanes_ + q;
      for (int64_t k = 0; k < square_; ++k) to[k * W] = from[k * W];
      std::swap(state_[q], s.state);
      period_[q] = s.t;
      return;
    }
  }

  // The next W periods (fewer at the end of the run or at a period that is
  // not finite), built and permuted one by one into the staged matrices,
  // then scaled and reduced: in lanes for those that share the first one's
  // block (and, for the reduction, its profile), one by one for the others.
  void prepareBatch() {
    stagedCount_ = 0;
    handed_ = 0;
    real_T* const matrix = scalarWork_;
    real_T* const scratch = scalarWork_ + square_;
    const auto stage = [&](int slot) {
      for (int64_t k = 0; k < square_; ++k) staged_[k * W + slot] = matrix[k];
    };
    const auto unstage = [&](int slot) {
      for (int64_t k = 0; k < square_; ++k) matrix[k] = staged_[k * W + slot];
    };
    int64_t scaled[W] = {};
    int32_T ilo = 0, ihi = -1;  // the block of the first period the lanes take
    while (stagedCount_ < W && progress_.next < progress_.stop) {
      const int32_T t = progress_.next++;
      const real_T* lags = runLags(run_, t);
      if (!periodIsFinite(run_, lags)) {
        progress_.stop = t;
        progress_.nonFinite = true;
        break;
      }
      const int slot = stagedCount_++;
      Staged& s = slot_[slot];
      s.t = t;
      if (takesScalarDriver(lags, run_.n, run_.p)) {
        s.kind = Kind::kScalar;
        continue;
      }
      s.kind = Kind::kIterate;
      isolateLanePeriod(lags, run_.n, run_.p, matrix, s.state);
      if (ihi < ilo) {
        ilo = s.state.ilo;
        ihi = s.state.ihi;
      }
      if (s.state.ilo == ilo && s.state.ihi == ihi) {
        scaled[slot] = -1;
      } else {
        scaleForEigenvalues(matrix, order_, s.state.ilo, s.state.ihi, scratch);
      }
      stage(slot);
    }
    if (ihi < ilo) return;
    leaveToScalar(scaled, [&](int64_t* group) {
      scaleForEigenvaluesInLanes<W, Isa>(staged_, order_, ilo, ihi, group, laneScratch_);
    });

    // The reduction's group: the periods scaled in lanes whose profile is
    // the first one's.
    int64_t reduced[W] = {};
    int32_T groupProfile[kLargestLaneOrder];
    int32_T profile[kLargestLaneOrder];
    bool first = true;
    for (int slot = 0; slot < stagedCount_; ++slot) {
      LaneQrState& state = slot_[slot].state;
      if (slot_[slot].kind != Kind::kIterate) continue;
      if (scaled[slot] != 0) {
        const LaneEntries a{staged_, order_, W, slot};
        for (int32_T j = ilo; j <= ihi; ++j) {
          int32_T r = ihi;
          while (r >= ilo && a(r, j) == 0.0) --r;
          profile[j - 1] = r;
        }
        if (first) std::copy(profile + ilo - 1, profile + ihi, groupProfile + ilo - 1);
        first = false;
        if (std::equal(profile + ilo - 1, profile + ihi, groupProfile + ilo - 1)) {
          reduced[slot] = -1;
          continue;
        }
      }
      unstage(slot);
      reduceToHessenberg(matrix, order_, order_, state.ilo, state.ihi, scratch);
      stage(slot);
    }
    leaveToScalar(reduced, [&](int64_t* group) {
      reduceToHessenbergInLanes<W, Isa>(staged_, order_, ilo, ihi, groupProfile, group,
                                        laneScratch_);
    });
    for (int slot = 0; slot < stagedCount_; ++slot) {
      Staged& s = slot_[slot];
      if (s.kind != Kind::kIterate) continue;
      if (!setUpLaneIteration(LaneEntries{staged_, order_, W, slot}, run_.iterationLimit,
                              s.state)) {
        s.kind = Kind::kNoIteration;
      }
    }
  }

  // Runs `inLanes` on the lanes of `group` (-1 each); those it drops from
  // the group go to the scalar routine.
  template <class Step>
  void leaveToScalar(const int64_t* group, Step inLanes) {
    int64_t still[W];
    std::copy(group, group + W, still);
    if (std::none_of(group, group + W, [](int64_t g) { return g != 0; })) return;
    inLanes(still);
    for (int slot = 0; slot < stagedCount_; ++slot) {
      if (group[slot] != 0 && still[slot] == 0) slot_[slot].kind = Kind::kScalar;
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
      const LaneStep step = advanceLane(state, LaneOf<W, Isa>{lanes_, order_, q});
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
  real_T* const staged_;      // W interleaved matrices prepared and not yet handed out
  real_T* const values_;      // 2W buffers of eigenvalues, 2N each
  real_T* const laneScratch_;  // W * N: the balancing's scale factors, the reduction's product vector
  real_T* const scalarWork_;  // one period's matrix for the set-up and the scalar routine
  LaneCounts* const counts_;
  RunProgress progress_;
  int32_T period_[W];  // the lane's period; -1 when idle
  LaneQrState state_[W];
  Staged slot_[W];
  int stagedCount_ = 0;
  int handed_ = 0;  // staged periods handed out (or finished) so far
};

template <int W, class Isa>
PeriodRunEnd maxModuliInLanes(const PeriodRun& run, real_T* work, LaneCounts* counts) {
  return LaneRun<W, Isa>(run, work, counts).finish();
}
