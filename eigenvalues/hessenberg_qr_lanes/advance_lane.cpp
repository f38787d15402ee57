// advanceLane: the scalar part of one lane's double-shift QR iteration.
//
// Between two double-shift steps a lane looks for a negligible subdiagonal
// entry from the bottom of its active block up, stores the eigenvalues of a
// 1 x 1 or 2 x 2 block that has split off (and goes on above it), and
// otherwise picks the step's shifts (every tenth iteration without a
// deflation an exceptional one) and the lowest row m where the step may
// start, with the first column of its shift polynomial. Each test and each
// formula is hessenbergEigenvalues's, in its order of operations; the
// bulge chase itself is chaseLanes's. Cannot fail.
#include <cmath>

#include "eigenvalues/hessenberg_qr/double_shift_rules.h"
#include "eigenvalues/hessenberg_qr/real_eigenvalue_steps.h"
#include "eigenvalues/hessenberg_qr_lanes/lane_qr_state.h"

namespace {

// The lowest row m >= l where the step may start, and v.
int32_T stepStart(const LaneEntries& h, int32_T i, int32_T l, const Shifts& shifts, real_T* v) {
  const real_T rt1r = shifts.rt1r;
  const real_T rt1i = shifts.rt1i;
  const real_T rt2r = shifts.rt2r;
  const real_T rt2i = shifts.rt2i;
  int32_T m = i - 2;
  for (;; --m) {
    real_T h21s = h(m + 1, m);
    real_T s = std::fabs(h(m, m) - rt2r) + std::fabs(rt2i) + std::fabs(h21s);
    h21s = h(m + 1, m) / s;
    v[0] = h21s * h(m, m + 1) + (h(m, m) - rt1r) * ((h(m, m) - rt2r) / s) - rt1i * (rt2i / s);
    v[1] = h21s * (h(m, m) + h(m + 1, m + 1) - rt1r - rt2r);
    v[2] = h21s * h(m + 2, m + 1);
    s = std::fabs(v[0]) + std::fabs(v[1]) + std::fabs(v[2]);
    v[0] = v[0] / s;
    v[1] = v[1] / s;
    v[2] = v[2] / s;
    if (m == l) return m;
    const real_T h00 = std::fabs(h(m, m - 1)) * (std::fabs(v[1]) + std::fabs(v[2]));
    const real_T h01 =
        kUlp * std::fabs(v[0]) *
        (std::fabs(h(m - 1, m - 1)) + std::fabs(h(m, m)) + std::fabs(h(m + 1, m + 1)));
    if (h00 <= h01) return m;
  }
}

}  // namespace

LaneStep advanceLane(LaneQrState& s, const LaneEntries& h) {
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
      if (l == i) {
        wr[i] = h(i, i);
        wi[i] = 0.0;
      } else {
        standardizeSchurBlock(&h(i - 1, i - 1), &h(i - 1, i), &h(i, i - 1), &h(i, i), &wr[i - 1],
                              &wi[i - 1], &wr[i], &wi[i]);
      }
      s.sinceDeflation = 0;
      s.i = l - 1;
      s.l = s.ilo;
      s.its = 0;
      continue;
    }
    ++s.sinceDeflation;
    s.m = stepStart(h, i, l, stepShifts(h, i, l, s.sinceDeflation), s.v);
    ++s.its;
    return LaneStep::kChase;
  }
}
