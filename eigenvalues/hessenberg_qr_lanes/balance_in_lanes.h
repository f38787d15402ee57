// scaleForEigenvalues in W lanes at once, for the lanes of a group whose
// permuted matrices share the block ilo..ihi: each lane makes the scalar
// routine's sweeps, its decisions row by row and its power-of-two steps,
// in its order, under masks; a lane stops sweeping after a sweep that
// changed nothing in it, as the scalar routine does. A lane whose norm
// would need the scalar routine's rescaled sum (a largest magnitude
// outside [2^-500, 2^500]) leaves the group there (its matrix is left part
// way) and the caller computes its period with the scalar routine. Lanes
// outside the group are not touched.
#pragma once

#include "eigenvalues/hessenberg_qr/householder_reflector.h"
#include "eigenvalues/hessenberg_qr/real_eigenvalue_steps.h"
#include "eigenvalues/hessenberg_qr_lanes/lane_layout.h"
#include "lanes/lane_vector.h"

// `inGroup[q]` is -1 for a lane of the group and set to 0 where it leaves.
// `scale` holds W * N doubles.
template <int W, class Isa>
void scaleForEigenvaluesInLanes(real_T* data, int32_T order, int32_T ilo, int32_T ihi,
                                int64_t* inGroup, real_T* scale) {
  using L = Lanes<W, Isa>;
  using Real = typename L::Real;
  using Mask = typename L::Mask;
  using balancing::kFactor;
  using balancing::kSafeMax1;
  using balancing::kSafeMax2;
  using balancing::kSafeMin1;
  using balancing::kSafeMin2;
  const auto at = [&](int64_t i, int64_t j) { return data + ((i - 1) + (j - 1) * order) * W; };
  const auto larger = [](Real x, Real y) { return L::select(x > y, x, y); };
  const auto smaller = [](Real x, Real y) { return L::select(x < y, x, y); };
  const Real zero = L::splat(0.0);
  Mask group = L::load(inGroup);
  if (ilo >= ihi) return;

  // scaledNorm of count entries from p, stride apart, with their largest
  // magnitude; `rare` marks the lanes whose sum it would take again.
  const auto norm = [&](const real_T* p, int64_t stride, Real& largest, Mask& rare) {
    largest = zero;
    Real sum = zero;
    for (int32_T k = ilo; k <= ihi; ++k, p += stride) {
      const Real v = L::load(p);
      const Real a = L::abs(v);
      largest = L::select(a > largest, a, largest);
      sum = sum + v * v;
    }
    rare |= (largest != 0.0) & ((largest < kNormSmallest) | (largest > kNormLargest));
    return L::sqrt(sum);
  };

  for (int32_T i = ilo; i <= ihi; ++i) L::store(scale + (i - 1) * W, L::splat(1.0));
  for (Mask sweeping = group; L::any(sweeping);) {
    Mask changed = L::splat(int64_t{0});
    for (int32_T i = ilo; i <= ihi; ++i) {
      Real ca, ra;
      Mask rare = L::splat(int64_t{0});
      Real c = norm(at(ilo, i), W, ca, rare);
      Real r = norm(at(i, ilo), int64_t(order) * W, ra, rare);
      group &= ~(sweeping & rare);
      sweeping &= group;
      Mask on = sweeping & (c != 0.0) & (r != 0.0);
      if (!L::any(on)) continue;
      Real g = r / 2.0;
      Real f = L::splat(1.0);
      const Real s = c + r;
      for (;;) {
        const Mask more = on & (c < g) & (larger(f, larger(c, ca)) < kSafeMax2) &
                          (smaller(r, smaller(g, ra)) > kSafeMin2);
        if (!L::any(more)) break;
        f = L::select(more, f * 2.0, f);
        c = L::select(more, c * 2.0, c);
        ca = L::select(more, ca * 2.0, ca);
        r = L::select(more, r / 2.0, r);
        g = L::select(more, g / 2.0, g);
        ra = L::select(more, ra / 2.0, ra);
      }
      g = c / 2.0;
      for (;;) {
        const Mask more = on & (g >= r) & (larger(r, ra) < kSafeMax2) &
                          (smaller(smaller(f, c), smaller(g, ca)) > kSafeMin2);
        if (!L::any(more)) break;
        f = L::select(more, f / 2.0, f);
        c = L::select(more, c / 2.0, c);
        g = L::select(more, g / 2.0, g);
        ca = L::select(more, ca / 2.0, ca);
        r = L::select(more, r * 2.0, r);
        ra = L::select(more, ra * 2.0, ra);
      }
      real_T* const accumulatedAt = scale + (i - 1) * W;
      const Real accumulated = L::load(accumulatedAt);
      on &= ~(c + r >= kFactor * s);
      on &= ~((f < 1.0) & (accumulated < 1.0) & (f * accumulated <= kSafeMin1));
      on &= ~((f > 1.0) & (accumulated > 1.0) & (accumulated >= kSafeMax1 / f));
      if (!L::any(on)) continue;
      const Real inverse = 1.0 / f;
      L::store(accumulatedAt, L::select(on, accumulated * f, accumulated));
      changed |= on;
      for (int32_T j = ilo; j <= ihi; ++j) {
        real_T* const p = at(i, j);
        L::store(p, L::select(on, L::load(p) * inverse, L::load(p)));
      }
      for (int32_T j = ilo; j <= ihi; ++j) {
        real_T* const p = at(j, i);
        L::store(p, L::select(on, L::load(p) * f, L::load(p)));
      }
    }
    sweeping &= changed;
  }
  for (int q = 0; q < W; ++q) inGroup[q] = group[q];
}
