// Where every lane's next double-shift step starts, in all lanes at once:
// the shifts from each lane's 2 x 2 shift block (shiftsOf), then, from row
// i - 2 up, the first column of the shift polynomial at each row m until m
// reaches l or starting there leaves h(m, m-1) negligible: the scalar
// routine's formulas in its order of operations, lane by lane. The
// divisions and the square root are most of the scalar control's time;
// here one instruction serves every lane. The lanes' rows m differ, so
// their entries are read lane by lane (gathered).
#pragma once

#include "eigenvalues/hessenberg_qr/double_shift_rules.h"
#include "eigenvalues/hessenberg_qr_lanes/chase_lanes.h"

namespace step_start_detail {

// Entry index[q] (0-based, column-major) of lane q's interleaved matrix.
template <int W, class Isa>
typename Lanes<W, Isa>::Real gather(const real_T* data, typename Lanes<W, Isa>::Mask index) {
  return Lanes<W, Isa>::laneWise([&](int q) { return data[index[q] * W + q]; });
}

}  // namespace step_start_detail

// Sets chase.m and chase.v of the lanes with a step (chase.i > 0) from
// chase.i, chase.l and chase.shiftBlock.
template <int W, class Isa>
void startStepsInLanes(const real_T* data, int32_T order, ChaseLanes<W>& chase) {
  using L = Lanes<W, Isa>;
  using Real = typename L::Real;
  using Mask = typename L::Mask;
  const Mask iv = L::load(chase.i);
  Mask active = iv > 0;

  // shiftsOf.
  Real h11 = L::load(chase.shiftBlock[0]);
  Real h12 = L::load(chase.shiftBlock[1]);
  Real h21 = L::load(chase.shiftBlock[2]);
  Real h22 = L::load(chase.shiftBlock[3]);
  const Real s = ((L::abs(h11) + L::abs(h12)) + L::abs(h21)) + L::abs(h22);
  h11 = h11 / s;
  h21 = h21 / s;
  h12 = h12 / s;
  h22 = h22 / s;
  const Real tr = (h11 + h22) / 2.0;
  const Real det = (h11 - tr) * (h22 - tr) - h12 * h21;
  const Real rtdisc = L::sqrt(L::abs(det));
  const Mask complexPair = det >= 0.0;
  const Real r1 = tr + rtdisc;
  const Real r2 = tr - rtdisc;
  const Real chosen = L::select(L::abs(r1 - h22) <= L::abs(r2 - h22), r1 * s, r2 * s);
  const Real zero = L::splat(0.0);
  const Mask noShift = s == 0.0;
  const Real re = L::select(noShift, zero, L::select(complexPair, tr * s, chosen));
  // Real shifts have imaginary parts +0, not -0, as in shiftsOf.
  const Mask realShifts = noShift | ~complexPair;
  const Real im = rtdisc * s;
  const Real rt1r = re, rt2r = re;
  const Real rt1i = L::select(realShifts, zero, im);
  const Real rt2i = L::select(realShifts, zero, -im);

  // The rows m from i - 2 up; d is the index of the diagonal entry (m, m).
  // Every lane moves up a row each round, done or not, so that where the
  // next round reads does not wait on this round's divisions; a lane that
  // is done keeps its results and reads at the clamped index 0.
  const int64_t ld = order;
  Mask m = iv - 2;
  Mask d = (m - 1) * (ld + 1);
  const Mask lv = L::load(chase.l);
  const Mask none = L::splat(int64_t{0});
  Mask found = none;
  Real v0 = zero, v1 = zero, v2 = zero;
  const auto at = [&](Mask index) {
    return step_start_detail::gather<W, Isa>(data, L::select(index > 0, index, none));
  };
  while (L::any(active)) {
    const Real hmm = at(d);
    const Real h21m = at(d + 1);
    const Real hm1 = at(d + ld);
    const Real h11m = at(d + (ld + 1));
    const Real h32m = at(d + (ld + 2));
    Real sm = (L::abs(hmm - rt2r) + L::abs(rt2i)) + L::abs(h21m);
    const Real h21s = h21m / sm;
    Real w0 = (h21s * hm1 + (hmm - rt1r) * ((hmm - rt2r) / sm)) - rt1i * (rt2i / sm);
    Real w1 = h21s * (((hmm + h11m) - rt1r) - rt2r);
    Real w2 = h21s * h32m;
    sm = (L::abs(w0) + L::abs(w1)) + L::abs(w2);
    w0 = w0 / sm;
    w1 = w1 / sm;
    w2 = w2 / sm;
    v0 = L::select(active, w0, v0);
    v1 = L::select(active, w1, v1);
    v2 = L::select(active, w2, v2);
    found = L::select(active, m, found);
    // Entries (m, m-1) and (m-1, m-1) exist where m > l.
    const Real h00 = L::abs(at(d - ld)) * (L::abs(w1) + L::abs(w2));
    const Real h01 =
        (kUlp * L::abs(w0)) * ((L::abs(at(d - (ld + 1))) + L::abs(hmm)) + L::abs(h11m));
    active &= ~((m == lv) | (h00 <= h01));
    m = m - 1;
    d = d - (ld + 1);
  }
  for (int q = 0; q < W; ++q) {
    if (chase.i[q] <= 0) continue;
    chase.m[q] = found[q];
    chase.v[0][q] = v0[q];
    chase.v[1][q] = v1[q];
    chase.v[2][q] = v2[q];
  }
}
