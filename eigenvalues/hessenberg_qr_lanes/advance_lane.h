// advanceLane: the scalar part of one lane's double-shift QR iteration.
//
// Between two double-shift steps a lane looks for a negligible subdiagonal
// entry from the bottom of its active block up, stores the eigenvalues of a
// 1 x 1 or 2 x 2 block that has split off (and goes on above it), and
// otherwise picks the 2 x 2 matrix whose eigenvalues are the step's shifts
// (every tenth iteration without a deflation an exceptional one). Each test
// and each formula is hessenbergEigenvalues's, in its order of operations;
// the shifts themselves, the step's starting row and the bulge chase run
// in all lanes at once (startStepsInLanes, chaseLanes). Cannot fail.
//
// Runs the lane's part from where it stopped up to the next double-shift
// step (kChase: state.l and state.shiftBlock describe it), or to the end:
// kConverged with every eigenvalue in wr, wi, or kFailed when an
// eigenvalue did not converge within the limit. Generic in the accessor of
// the lane's entries, so that each lane path reads them with its width
// known when it is compiled.
#pragma once

#include "eigenvalues/hessenberg_qr/double_shift_rules.h"
#include "eigenvalues/hessenberg_qr/real_eigenvalue_steps.h"
#include "eigenvalues/hessenberg_qr_lanes/lane_qr_state.h"

template <class Entries>
LaneStep advanceLane(LaneQrState& s, const Entries& h) {
  real_T* const wr = s.wr - 1;
  real_T* const wi = s.wi - 1;
  for (;;) {
    if (s.i < s.ilo) return LaneStep::kConverged;
    if (s.its > s.iterationLimit) return LaneStep::kFailed;
    const int32_T i = s.i;
    int32_T k = i;
    while (k > s.l && !negligibleSubdiagonal(h, k, s.ilo, s.ihi, s.smallNum)) --k;
    const int32_T l = k;
    s.l = l;
    if (l > s.ilo) h(l, l - 1) = 0.0;
    if (l >= i - 1) {
      storeSplitBlock(h, i, l, wr, wi);
      s.sinceDeflation = 0;
      s.i = l - 1;
      s.l = s.ilo;
      s.its = 0;
      continue;
    }
    ++s.sinceDeflation;
    const ShiftBlock block = shiftBlock(h, i, l, s.sinceDeflation);
    s.shiftBlock[0] = block.h11;
    s.shiftBlock[1] = block.h12;
    s.shiftBlock[2] = block.h21;
    s.shiftBlock[3] = block.h22;
    ++s.its;
    return LaneStep::kChase;
  }
}
