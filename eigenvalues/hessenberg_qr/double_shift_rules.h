// The rules of the double-shift QR iteration that the scalar routine
// (hessenberg_eigenvalues.cpp) and each vector lane's control
// (hessenberg_qr_lanes/advance_lane.h) share, so that a lane makes the
// scalar routine's decisions with the same operations: the deflation test,
// the eigenvalues of a block that split off, the shifts of a step and the
// threshold below which a subdiagonal entry is zero. Generic in the matrix accessor h(i, j) (1-based). Internal linkage:
// units compiled for other instruction sets may include this header, and
// none of their copies may stand in for another's.
#pragma once

#include <cmath>
#include <cstdint>

#include "eigenvalues/hessenberg_qr/real_eigenvalue_steps.h"

namespace {

constexpr real_T kSafeMin = 0x1p-1022;
constexpr real_T kUlp = 0x1p-52;
constexpr real_T kExceptional1 = 0.75;
constexpr real_T kExceptional2 = -0.4375;
constexpr int64_t kExceptionalEvery = 10;

// The safe minimum scaled by the order of the active block over the
// precision: a subdiagonal entry at most this large is negligible.
inline real_T negligibleMagnitude(int32_T order) {
  return kSafeMin * (static_cast<real_T>(order) / kUlp);
}

// Whether h(k, k-1) can be set to zero, within the block ilo..ihi.
template <typename Matrix>
bool negligibleSubdiagonal(const Matrix& h, int32_T k, int32_T ilo, int32_T ihi,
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

// The eigenvalues of the block that split off at the bottom of the active
// block l..i, into wr, wi (1-based): h(i, i) where l = i, else those of
// the 2 x 2 block, standardised in place.
template <typename Matrix>
void storeSplitBlock(const Matrix& h, int32_T i, int32_T l, real_T* wr, real_T* wi) {
  if (l == i) {
    wr[i] = h(i, i);
    wi[i] = 0.0;
  } else {
    standardizeSchurBlock(&h(i - 1, i - 1), &h(i - 1, i), &h(i, i - 1), &h(i, i), &wr[i - 1],
                          &wi[i - 1], &wr[i], &wi[i]);
  }
}

struct Shifts {
  real_T rt1r, rt1i, rt2r, rt2i;
};

// The shifts from the 2 x 2 matrix [h11 h12; h21 h22].
inline Shifts shiftsOf(real_T h11, real_T h12, real_T h21, real_T h22) {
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
  // Real shifts: only the one nearer h22, twice.
  const real_T r1 = tr + rtdisc;
  const real_T r2 = tr - rtdisc;
  const real_T chosen = std::fabs(r1 - h22) <= std::fabs(r2 - h22) ? r1 * s : r2 * s;
  return {chosen, 0.0, chosen, 0.0};
}

// The 2 x 2 matrix whose eigenvalues are the shifts of the step on the
// active block l..i after `sinceDeflation` iterations without a deflation:
// every twentieth an exceptional one from the bottom, every tenth one from
// the top, else the trailing 2 x 2 block.
struct ShiftBlock {
  real_T h11, h12, h21, h22;
};
template <typename Matrix>
ShiftBlock shiftBlock(const Matrix& h, int32_T i, int32_T l, int64_t sinceDeflation) {
  if (sinceDeflation % (2 * kExceptionalEvery) == 0) {
    const real_T s = std::fabs(h(i, i - 1)) + std::fabs(h(i - 1, i - 2));
    const real_T h11 = kExceptional1 * s + h(i, i);
    return {h11, kExceptional2 * s, s, h11};
  }
  if (sinceDeflation % kExceptionalEvery == 0) {
    const real_T s = std::fabs(h(l + 1, l)) + std::fabs(h(l + 2, l + 1));
    const real_T h11 = kExceptional1 * s + h(l, l);
    return {h11, kExceptional2 * s, s, h11};
  }
  return {h(i - 1, i - 1), h(i - 1, i), h(i, i - 1), h(i, i)};
}

// The shifts of that step.
template <typename Matrix>
Shifts stepShifts(const Matrix& h, int32_T i, int32_T l, int64_t sinceDeflation) {
  const ShiftBlock b = shiftBlock(h, i, l, sinceDeflation);
  return shiftsOf(b.h11, b.h12, b.h21, b.h22);
}

}  // namespace
