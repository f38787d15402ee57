// Where every lane's next double-shift step starts, in all lanes at once:
// the shifts from each lane's 2 x 2 shift block (shiftsOf), then, from row
// i - 2 up, the first column of the shift polynomial at each row m until m
// reaches l or starting there leaves h(m, m-1) negligible: the scalar
// routine's formulas in its order of operations, lane by lane. The
// divisions and the square root are most of the scalar control's time;
// here one instruction serves every lane.
#pragma once

#include "eigenvalues/hessenberg_qr/double_shift_rules.h"
#include "eigenvalues/hessenberg_qr_lanes/chase_lanes.h"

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

  // The rows m from the highest i - 2 up, all lanes at the same row, so
  // that every entry is one load: a lane takes part from its own i - 2 up
  // to its l, until the row where its step starts.
  int64_t mFirst = 0, mLast = order;
  for (int q = 0; q < W; ++q) {
    if (chase.i[q] <= 0) continue;
    mFirst = chase.i[q] - 2 > mFirst ? chase.i[q] - 2 : mFirst;
    mLast = chase.l[q] < mLast ? chase.l[q] : mLast;
  }
  const auto at = [&](int64_t i, int64_t j) {
    return L::load(data + ((i - 1) + (j - 1) * int64_t(order)) * W);
  };
  const Mask lv = L::load(chase.l);
  const Mask starts = iv - 2;
  Mask found = L::splat(int64_t{0});
  Real v0 = zero, v1 = zero, v2 = zero;
  for (int64_t m = mFirst; m >= mLast && L::any(active); --m) {
    const Mask mm = L::splat(m);
    const Mask on = active & (mm <= starts);
    if (!L::any(on)) continue;
    const Real hmm = at(m, m);
    const Real h21m = at(m + 1, m);
    const Real hm1 = at(m, m + 1);
    const Real h11m = at(m + 1, m + 1);
    const Real h32m = at(m + 2, m + 1);
    Real sm = (L::abs(hmm - rt2r) + L::abs(rt2i)) + L::abs(h21m);
    const Real h21s = h21m / sm;
    Real w0 = (h21s * hm1 + (hmm - rt1r) * ((hmm - rt2r) / sm)) - rt1i * (rt2i / sm);
    Real w1 = h21s * (((hmm + h11m) - rt1r) - rt2r);
    Real w2 = h21s * h32m;
    sm = (L::abs(w0) + L::abs(w1)) + L::abs(w2);
    w0 = w0 / sm;
    w1 = w1 / sm;
    w2 = w2 / sm;
    v0 = L::select(on, w0, v0);
    v1 = L::select(on, w1, v1);
    v2 = L::select(on, w2, v2);
    found = L::select(on, mm, found);
    Mask done = mm == lv;
    // Entries (m, m-1) and (m-1, m-1), for the lanes where m > l.
    if (m > 1) {
      const Real h00 = L::abs(at(m, m - 1)) * (L::abs(w1) + L::abs(w2));
      const Real h01 =
          (kUlp * L::abs(w0)) * ((L::abs(at(m - 1, m - 1)) + L::abs(hmm)) + L::abs(h11m));
      done |= h00 <= h01;
    }
    active &= ~(on & done);
  }
  for (int q = 0; q < W; ++q) {
    if (chase.i[q] <= 0) continue;
    chase.m[q] = found[q];
    chase.v[0][q] = v0[q];
    chase.v[1][q] = v1[q];
    chase.v[2][q] = v2[q];
  }
}
