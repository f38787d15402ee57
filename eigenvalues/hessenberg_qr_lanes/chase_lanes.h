// The double-shift step of every lane at once: lane q chases a bulge made
// at its row m[q] down to its row i[q] within its active block l[q]..i[q],
// by reflectors of order 3 and one of order 2 at the end. All lanes walk
// the same column k together, so the entries each operation reads are at
// the same place in every lane; a lane takes part only in its own steps
// and rows (masks), and within them performs hessenbergEigenvalues's
// operations in its order. A lane whose reflector would need the scalar
// routine's rare rescalings (an entry of magnitude outside
// [2^-500, 2^500], or a norm below 2^-969) leaves the chase: its matrix is
// then left part way and the caller computes its period again with the
// scalar routine.
#pragma once

#include <type_traits>

#include "eigenvalues/hessenberg_qr/householder_reflector.h"
#include "eigenvalues/hessenberg_qr_lanes/lane_layout.h"
#include "lanes/lane_vector.h"

template <int W>
struct ChaseLanes {
  int64_t m[W];  // a lane that does not chase has m past every row
  int64_t i[W];
  int64_t l[W];
  real_T v[3][W];
  real_T shiftBlock[4][W];  // the lane's shifts are this 2 x 2 matrix's eigenvalues
  int64_t left[W];  // set by chaseLanes: -1 where the lane left the chase
};

namespace chase_detail {

template <int W, class Isa>
struct Reflector {
  typename Lanes<W, Isa>::Real beta, t1, t2, t3, v2, v3;
  typename Lanes<W, Isa>::Mask rare;
};

// householderReflector of order 3 (order 2 where `two`) on (y0, y1, y2),
// lane by lane, on its common path; `rare` marks the lanes that would take
// one of its rescalings.
template <int W, class Isa>
Reflector<W, Isa> reflect(typename Lanes<W, Isa>::Real y0, typename Lanes<W, Isa>::Real y1,
                          typename Lanes<W, Isa>::Real y2, typename Lanes<W, Isa>::Mask three) {
  using L = Lanes<W, Isa>;
  using Real = typename L::Real;
  using Mask = typename L::Mask;
  const Mask xIsZero = (y1 == 0.0) & (~three | (y2 == 0.0));
  const Real a0 = L::abs(y0);
  const Real a1 = L::abs(y1);
  const Real a2 = L::abs(y2);
  Real largest = L::splat(0.0);
  largest = L::select(a0 > largest, a0, largest);
  largest = L::select(a1 > largest, a1, largest);
  largest = L::select(three & (a2 > largest), a2, largest);
  const Real sum2 = (0.0 + y0 * y0) + y1 * y1;
  const Real sum = L::select(three, sum2 + y2 * y2, sum2);
  const Real norm = L::sqrt(sum);
  const Real beta = L::select(y0 < 0.0, norm, -norm);
  const Mask inRange = (largest >= kNormSmallest) & (largest <= kNormLargest);
  Reflector<W, Isa> r;
  r.rare = ~xIsZero & (~inRange | (L::abs(beta) < kReflectorSafeMin));
  const Real tau = (beta - y0) / beta;
  const Real factor = 1.0 / (y0 - beta);
  r.beta = L::select(xIsZero, y0, beta);
  r.t1 = L::select(xIsZero, L::splat(0.0), tau);
  r.v2 = L::select(xIsZero, y1, y1 * factor);
  r.v3 = L::select(xIsZero, y2, y2 * factor);
  r.t2 = r.t1 * r.v2;
  r.t3 = r.t1 * r.v3;
  return r;
}

// The reflector's product on the entries at p0, p1, p2 of every lane (p2
// unread where no lane of `three` has a third row): those of lanes in `on`
// change, where kEvery says that is every lane; where kAllThree says every
// lane of `on` has a reflector of order 3, no lane's sum needs choosing.
// Inline always: a call would pass a pair of registers through memory.
template <bool kEvery, bool kAllThree, int W, class Isa>
__attribute__((always_inline)) inline void reflectEntries(const Reflector<W, Isa>& r, typename Lanes<W, Isa>::Mask three,
                    typename Lanes<W, Isa>::Mask on, bool hasThird, real_T* p0, real_T* p1,
                    real_T* p2) {
  using L = Lanes<W, Isa>;
  using Real = typename L::Real;
  const Real x0 = L::load(p0);
  const Real x1 = L::load(p1);
  const Real x2 = kAllThree || hasThird ? L::load(p2) : L::splat(0.0);
  const Real sum2 = x0 + r.v2 * x1;
  const Real sum = kAllThree ? sum2 + r.v3 * x2 : L::select(three, sum2 + r.v3 * x2, sum2);
  const Real y0 = x0 - sum * r.t1;
  const Real y1 = x1 - sum * r.t2;
  const Real y2 = x2 - sum * r.t3;
  L::store(p0, kEvery ? y0 : L::select(on, y0, x0));
  L::store(p1, kEvery ? y1 : L::select(on, y1, x1));
  if (kAllThree) {
    L::store(p2, kEvery ? y2 : L::select(on, y2, x2));
  } else if (hasThird) {
    L::store(p2, L::select(on & three, y2, x2));
  }
}

}  // namespace chase_detail

template <int W, class Isa>
void chaseLanes(real_T* data, int32_T order, ChaseLanes<W>& lanes) {
  using L = Lanes<W, Isa>;
  using Real = typename L::Real;
  using Mask = typename L::Mask;
  const Mask mv = L::load(lanes.m);
  const Mask iv = L::load(lanes.i);
  const Mask lv = L::load(lanes.l);
  const Real saved0 = L::load(lanes.v[0]);
  const Real saved1 = L::load(lanes.v[1]);
  const Real saved2 = L::load(lanes.v[2]);
  int64_t kFirst = order;
  int64_t kLast = 0;
  for (int q = 0; q < W; ++q) {
    if (lanes.m[q] > order) continue;
    if (lanes.m[q] < kFirst) kFirst = lanes.m[q];
    if (lanes.i[q] - 1 > kLast) kLast = lanes.i[q] - 1;
  }
  Mask left = L::splat(int64_t{0});
  // The first double of entry (i, j) of every lane.
  const auto at = [&](int64_t i, int64_t j) { return data + ((i - 1) + (j - 1) * order) * W; };
  const Real zero = L::splat(0.0);

  for (int64_t k = kFirst; k <= kLast; ++k) {
    const Mask kk = L::splat(k);
    Mask active = ~left & (mv <= kk) & (kk <= iv - 1);
    if (!L::any(active)) continue;
    const Mask three = kk < iv - 1;
    const Mask first = kk == mv;
    const bool hasThird = k + 2 <= order;
    // Below the first step the reflector comes from the bulge in column k-1.
    Real y0 = saved0, y1 = saved1, y2 = saved2;
    if (k >= 2) {
      y0 = L::select(first, saved0, L::load(at(k, k - 1)));
      y1 = L::select(first, saved1, L::load(at(k + 1, k - 1)));
      if (hasThird) y2 = L::select(first, saved2, L::load(at(k + 2, k - 1)));
    }
    y2 = L::select(three, y2, zero);
    const chase_detail::Reflector<W, Isa> r = chase_detail::reflect<W, Isa>(y0, y1, y2, three);
    left |= active & r.rare;
    active &= ~r.rare;
    if (!L::any(active)) continue;

    if (k >= 2) {
      const Mask later = active & ~first;
      const Mask inside = active & first & (mv > lv);
      const Real sub = L::load(at(k, k - 1));
      // Not -h(k, k-1): that is wrong when v[1] and v[2] underflow.
      L::store(at(k, k - 1), L::select(later, r.beta, L::select(inside, sub * (1.0 - r.t1), sub)));
      L::store(at(k + 1, k - 1), L::select(later, zero, L::load(at(k + 1, k - 1))));
      if (hasThird) {
        L::store(at(k + 2, k - 1), L::select(later & three, zero, L::load(at(k + 2, k - 1))));
      }
    }

    // The columns every active lane spans (k..jEvery) and those some do;
    // the rows every one spans and those some do.
    int64_t jLast = 0, jEvery = order;
    int64_t rowFirst = order, rowLast = 0, rowEveryFirst = 0, rowEveryLast = order;
    for (int q = 0; q < W; ++q) {
      if (!active[q]) continue;
      const int64_t i = lanes.i[q], l = lanes.l[q];
      const int64_t last = k + 3 < i ? k + 3 : i;
      jLast = i > jLast ? i : jLast;
      jEvery = i < jEvery ? i : jEvery;
      rowFirst = l < rowFirst ? l : rowFirst;
      rowEveryFirst = l > rowEveryFirst ? l : rowEveryFirst;
      rowLast = last > rowLast ? last : rowLast;
      rowEveryLast = last < rowEveryLast ? last : rowEveryLast;
    }
    const Mask lastRow = L::select(kk + 3 < iv, kk + 3, iv);
    // Rows k..k+2 of columns k..i, then columns k..k+2 of rows
    // l..min(k+3, i), in each lane.
    const auto products = [&](auto every, auto allThree) {
      constexpr bool kEvery = decltype(every)::value;
      constexpr bool kAllThree = decltype(allThree)::value;
      using chase_detail::reflectEntries;
      for (int64_t j = k; j <= jEvery; ++j) {
        reflectEntries<kEvery, kAllThree>(r, three, active, hasThird, at(k, j), at(k + 1, j),
                                          at(k + 2, j));
      }
      for (int64_t j = jEvery + 1; j <= jLast; ++j) {
        reflectEntries<false, kAllThree>(r, three, active & (L::splat(j) <= iv), hasThird,
                                         at(k, j), at(k + 1, j), at(k + 2, j));
      }
      for (int64_t row = rowFirst; row <= rowLast; ++row) {
        if (row >= rowEveryFirst && row <= rowEveryLast) {
          reflectEntries<kEvery, kAllThree>(r, three, active, hasThird, at(row, k),
                                            at(row, k + 1), at(row, k + 2));
        } else {
          const Mask rr = L::splat(row);
          reflectEntries<false, kAllThree>(r, three, active & (rr >= lv) & (rr <= lastRow),
                                           hasThird, at(row, k), at(row, k + 1), at(row, k + 2));
        }
      }
    };
    using Yes = std::true_type;
    using No = std::false_type;
    const bool allThree = !L::any(active & ~three);
    const bool every = !L::any(~active);
    if (allThree && every) {
      products(Yes{}, Yes{});
    } else if (allThree) {
      products(No{}, Yes{});
    } else {
      products(No{}, No{});
    }
  }
  for (int q = 0; q < W; ++q) lanes.left[q] = left[q];
}
