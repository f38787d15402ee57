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

#include "eigenvalues/hessenberg_qr/real_eigenvalue_steps.h"
#include "eigenvalues/hessenberg_qr_lanes/lane_qr_state.h"

namespace {

constexpr real_T kUlp = 0x1p-52;
constexpr real_T kExceptional1 = 0.75;
constexpr real_T kExceptional2 = -0.4375;
constexpr int64_t kExceptionalEvery = 10;

bool negligibleSubdiagonal(const LaneEntries& h, int32_T k, int32_T ilo, int32_T ihi,
                           real_T smallNum) {
  const real_T sub = std::fabs(h(k, k - 1));
  if (sub <= smallNum) return true;
  real_T tst = std::fabs(h(k - 1, k - 1)) + std::fabs(h(k, k));
  if (tst == 0.0) {
    if (k - 2 >= ilo) tst = tst + std::fabs(h(k - 1, k - 2));
    if (k + 1 <= ihi) tst = tst + std::fabs(h(k + 1, k));
  }
  if (sub > kUlp * tst) return false;
  const real_T super = std::fabs(h(k - 1, k));
  const real_T ab = largerOf(sub, super);
  const real_T ba = smallerOf(sub, super);
  const real_T diag = std::fabs(h(k, k));
  const real_T gap = std::fabs(h(k - 1, k - 1) - h(k, k));
  const real_T aa = largerOf(diag, gap);
  const real_T bb = smallerOf(diag, gap);
  const real_T s = aa + ab;
  return ba * (ab / s) <= largerOf(smallNum, kUlp * (bb * (aa / s)));
}

struct Shifts {
  real_T rt1r, rt1i, rt2r, rt2i;
};

Shifts shiftsOf(real_T h11, real_T h12, real_T h21, real_T h22) {
  const real_T s = std::fabs(h11) + std::fabs(h12) + std::fabs(h21) + std::fabs(h22);
  if (s == 0.0) return {0.0, 0.0, 0.0, 0.0};
  h11 = h11 / s;
  h21 = h21 / s;
  h12 = h12 / s;
  h22 = h22 / s;
  const real_T tr = (h11 + h22) / 2.0;
  const real_T det = (h11 - tr) * (h22 - tr) - h12 * h21;
  const real_T rtdisc = std::sqrt(std::fabs(det));
  if (det >= 0.0) {
    const real_T re = tr * s;
    const real_T im = rtdisc * s;
    return {re, im, re, -im};
  }
  const real_T r1 = tr + rtdisc;
  const real_T r2 = tr - rtdisc;
  const real_T chosen = std::fabs(r1 - h22) <= std::fabs(r2 - h22) ? r1 * s : r2 * s;
  return {chosen, 0.0, chosen, 0.0};
}

Shifts stepShifts(const LaneEntries& h, int32_T i, int32_T l, int64_t sinceDeflation) {
  if (sinceDeflation % (2 * kExceptionalEvery) == 0) {
    const real_T s = std::fabs(h(i, i - 1)) + std::fabs(h(i - 1, i - 2));
    const real_T h11 = kExceptional1 * s + h(i, i);
    return shiftsOf(h11, kExceptional2 * s, s, h11);
  }
  if (sinceDeflation % kExceptionalEvery == 0) {
    const real_T s = std::fabs(h(l + 1, l)) + std::fabs(h(l + 2, l + 1));
    const real_T h11 = kExceptional1 * s + h(l, l);
    return shiftsOf(h11, kExceptional2 * s, s, h11);
  }
  return shiftsOf(h(i - 1, i - 1), h(i - 1, i), h(i, i - 1), h(i, i));
}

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
