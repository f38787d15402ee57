// reduceToHessenberg in W lanes at once, for the lanes of a group whose
// balanced matrices share the block ilo..ihi and the profile (each
// column's last possibly nonzero row): every lane then takes the scalar
// routine's reflectors and products, in its order, over the same rows and
// columns, and the loops' bounds are the group's. The companion matrices of
// one model share both, unless a coefficient is exactly zero or the
// balancing permutes.
//
// A lane whose reflector the scalar routine would skip (x = 0) while others
// do not, or rescale, would part from the group's profile: it leaves the
// group there (its matrix is left part way) and the caller computes its
// period with the scalar routine. Lanes outside the group are not touched.
#pragma once

#include "eigenvalues/hessenberg_qr/householder_reflector.h"
#include "eigenvalues/hessenberg_qr_lanes/lane_layout.h"
#include "lanes/lane_vector.h"

// `last[j - 1]` is column j's profile, for j = ilo..ihi; `inGroup[q]` is
// -1 for a lane of the group and set to 0 where it leaves. `w` holds W * N
// doubles.
template <int W, class Isa>
void reduceToHessenbergInLanes(real_T* data, int32_T order, int32_T ilo, int32_T ihi,
                               int32_T* last, int64_t* inGroup, real_T* w) {
  using L = Lanes<W, Isa>;
  using Real = typename L::Real;
  using Mask = typename L::Mask;
  const auto at = [&](int64_t i, int64_t j) { return data + ((i - 1) + (j - 1) * order) * W; };
  const auto wAt = [&](int64_t q) { return w + (q - 1) * W; };
  const auto update = [&](real_T* p, Mask group, Real value) {
    L::store(p, L::select(group, value, L::load(p)));
  };
  const Real zero = L::splat(0.0);
  Mask group = L::load(inGroup);
  for (int32_T i = ilo; i <= ihi - 2 && L::any(group); ++i) {
    const int32_T r = last[i - 1];
    if (r <= i + 1) continue;

    // householderReflector of order r - i on rows i+1..r of column i.
    const Real alpha = L::load(at(i + 1, i));
    Mask xIsZero = L::splat(int64_t{-1});
    Real largest = zero;
    Real sum = zero;
    for (int32_T k = i + 1; k <= r; ++k) {
      const Real y = L::load(at(k, i));
      if (k > i + 1) xIsZero &= y == 0.0;
      const Real a = L::abs(y);
      largest = L::select(a > largest, a, largest);
      sum = sum + y * y;
    }
    const Real norm = L::sqrt(sum);
    const Real beta = L::select(alpha < 0.0, norm, -norm);
    const Mask rare = ~xIsZero & ((largest < kNormSmallest) | (largest > kNormLargest) |
                                  (L::abs(beta) < kReflectorSafeMin));
    // Where x = 0 in every lane, every lane skips the column.
    if (!L::any(group & ~xIsZero)) continue;
    group &= ~(rare | xIsZero);
    if (!L::any(group)) break;
    const Real tau = (beta - alpha) / beta;
    const Real factor = 1.0 / (alpha - beta);
    for (int32_T k = i + 2; k <= r; ++k) update(at(k, i), group, L::load(at(k, i)) * factor);
    update(at(i + 1, i), group, L::splat(1.0));

    // Right: A(ilo:rows, i+1:r) -= tau (A v) v'.
    int32_T rows = ilo - 1;
    for (int32_T j = i + 1; j <= r; ++j) rows = last[j - 1] > rows ? last[j - 1] : rows;
    for (int32_T q = ilo; q <= rows; ++q) L::store(wAt(q), L::load(at(q, i + 1)));
    for (int32_T j = i + 2; j <= r; ++j) {
      const Real vj = L::load(at(j, i));
      for (int32_T q = ilo; q <= rows; ++q) {
        L::store(wAt(q), L::load(wAt(q)) + L::load(at(q, j)) * vj);
      }
    }
    for (int32_T j = i + 1; j <= r; ++j) {
      const Real t = tau * L::load(at(j, i));
      for (int32_T q = ilo; q <= rows; ++q) {
        update(at(q, j), group, L::load(at(q, j)) - L::load(wAt(q)) * t);
      }
      last[j - 1] = rows;
    }

    // Left: A(i+1:r, i+1:ihi) -= tau v (v' A).
    for (int32_T j = i + 1; j <= ihi; ++j) {
      const int32_T lj = last[j - 1];
      const int32_T bottom = lj < r ? lj : r;
      if (bottom <= i) continue;
      Real s = L::load(at(i + 1, j));
      for (int32_T q = i + 2; q <= bottom; ++q) s = s + L::load(at(q, i)) * L::load(at(q, j));
      const Real t = tau * s;
      for (int32_T q = i + 1; q <= r; ++q) {
        update(at(q, j), group, L::load(at(q, j)) - L::load(at(q, i)) * t);
      }
      if (r > lj) last[j - 1] = r;
    }

    update(at(i + 1, i), group, beta);
    for (int32_T q = i + 2; q <= r; ++q) update(at(q, i), group, zero);
  }
  for (int q = 0; q < W; ++q) inGroup[q] = group[q];
}
