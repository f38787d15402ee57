// The responses of W dates at once, one date per vector lane: the
// recursion of propagateResponses with each element's sum taken in its
// order (from 0, j = 1 .. min(h, p), within each j k = 1 .. n), so every
// lane gives that routine's bits for its date. Only the last p + 1
// response blocks are kept, interleaved (element e of lane q at
// [e * W + q]), with the step's coefficients; each block is written out to
// its dates' place in Phi as soon as it is complete. Polls for interrupts
// once per step of each batch.
#pragma once

#include "lanes/lane_vector.h"
#include "runtime/checks/checks.h"
#include "tvvar/response_recursion.h"

namespace response_lanes {

// Doubles of interleaved work for W dates.
inline int64_t workLength(int32_T n, int32_T p, int32_T W) {
  return int64_t(n) * n * (2 * int64_t(p) + 1) * W;
}

// The W dates' n x (n p) coefficients of step h, interleaved.
template <int W>
void interleaveStep(const DatedResponses& d, int32_T firstDate, int32_T h, real_T* out) {
  const int64_t count = int64_t(d.n) * d.n * d.p;
  for (int q = 0; q < W; ++q) {
    const real_T* from = d.firstStep + d.dateStride * (firstDate + q) + d.stepStride * (h - 1);
    for (int64_t e = 0; e < count; ++e) out[e * W + q] = from[e];
  }
}

// The lags the lanes take; models with more go one date at a time.
constexpr int32_T kMaxLagsInLanes = 64;

// Psi_h of the W dates into `target` from the lags' coefficients and
// earlier[j] = Psi_{h-1-j}, all interleaved. Column c's sums advance
// together, row r innermost: each still adds its products for
// j = 1 .. lags and, within j, k = 1 .. n, in order, while the rows'
// additions overlap instead of waiting on each other. N > 0 is n known
// at compile time, whose sums stay in registers.
template <int W, class Isa, int N>
void stepResponses(int32_T nRuntime, int32_T lags, const real_T* coefficients,
                   const real_T* const* earlier, real_T* target) {
  using L = Lanes<W, Isa>;
  using Real = typename L::Real;
  const int32_T n = N > 0 ? N : nRuntime;
  const int64_t block = int64_t(n) * n;
  constexpr int kSums = N > 0 ? N : 1;
  for (int32_T c = 0; c < n; ++c) {
    real_T* const column = target + int64_t(n) * c * W;
    Real sums[kSums];
    if constexpr (N > 0) {
#pragma GCC unroll 8
      for (int32_T r = 0; r < N; ++r) sums[r] = L::splat(0.0);
    } else {
      for (int32_T r = 0; r < n; ++r) L::store(column + int64_t(r) * W, L::splat(0.0));
    }
    for (int32_T j = 0; j < lags; ++j) {
      const real_T* x = earlier[j] + int64_t(n) * c * W;
      for (int32_T k = 0; k < n; ++k) {
        const Real xk = L::load(x + int64_t(k) * W);
        const real_T* a = coefficients + (block * j + int64_t(n) * k) * W;
        if constexpr (N > 0) {
#pragma GCC unroll 8
          for (int32_T r = 0; r < N; ++r) sums[r] += L::load(a + int64_t(r) * W) * xk;
        } else {
          for (int32_T r = 0; r < n; ++r) {
            real_T* const sum = column + int64_t(r) * W;
            L::store(sum, L::load(sum) + L::load(a + int64_t(r) * W) * xk);
          }
        }
      }
    }
    if constexpr (N > 0) {
#pragma GCC unroll 8
      for (int32_T r = 0; r < N; ++r) L::store(column + int64_t(r) * W, sums[r]);
    }
  }
}

template <int W, class Isa>
void propagateBatch(const CallFrame* frame, const DatedResponses& d, int32_T firstDate, real_T* Phi,
                    real_T* work) {
  const int32_T n = d.n;
  const int64_t block = int64_t(n) * n;
  const int64_t perDate = block * (int64_t(d.H) + 1);
  real_T* const coefficients = work;                // n x n p, interleaved
  real_T* const ring = work + block * d.p * W;      // p + 1 blocks, interleaved
  // Psi_h is in the ring's slot h mod (p + 1), kept as a running count.
  const auto blockOf = [&](int32_T slot) { return ring + slot * block * W; };
  const auto writeOut = [&](int32_T h, const real_T* from) {
    for (int q = 0; q < W; ++q) {
      real_T* to = Phi + perDate * (firstDate + q) + block * h;
      for (int64_t e = 0; e < block; ++e) to[e] = from[e * W + q];
    }
  };

  real_T* const first = blockOf(0);
  for (int q = 0; q < W; ++q) {
    const real_T* impact =
        d.impact == nullptr ? nullptr : d.impact + d.impactStride * (firstDate + q);
    for (int64_t e = 0; e < block; ++e) {
      first[e * W + q] = impact != nullptr ? impact[e] : (e % (n + 1) == 0 ? 1.0 : 0.0);
    }
  }
  writeOut(0, first);
  for (int32_T h = 1, slot = 1; h <= d.H; ++h, slot = slot == d.p ? 0 : slot + 1) {
    if (h == 1 || d.stepStride != 0) interleaveStep<W>(d, firstDate, h, coefficients);
    const int32_T lags = h < d.p ? h : d.p;
    real_T* const target = blockOf(slot);
    const real_T* earlier[kMaxLagsInLanes];
    for (int32_T j = 0; j < lags; ++j) {
      const int32_T back = slot - 1 - j;
      earlier[j] = blockOf(back < 0 ? back + d.p + 1 : back);
    }
    switch (n) {
      case 1: stepResponses<W, Isa, 1>(n, lags, coefficients, earlier, target); break;
      case 2: stepResponses<W, Isa, 2>(n, lags, coefficients, earlier, target); break;
      case 3: stepResponses<W, Isa, 3>(n, lags, coefficients, earlier, target); break;
      case 4: stepResponses<W, Isa, 4>(n, lags, coefficients, earlier, target); break;
      case 5: stepResponses<W, Isa, 5>(n, lags, coefficients, earlier, target); break;
      case 6: stepResponses<W, Isa, 6>(n, lags, coefficients, earlier, target); break;
      default: stepResponses<W, Isa, 0>(n, lags, coefficients, earlier, target); break;
    }
    writeOut(h, target);
    pollInterrupt(frame);
  }
}

// Dates in whole batches of W from the first, while the work fits
// `capacity` doubles; returns how many dates were done.
template <int W, class Isa>
int32_T propagateBatches(const CallFrame* frame, const DatedResponses& d, real_T* Phi,
                         real_T* work, int64_t capacity) {
  if (workLength(d.n, d.p, W) > capacity || d.p > kMaxLagsInLanes) return 0;
  int32_T done = 0;
  for (; done + W <= d.T; done += W) propagateBatch<W, Isa>(frame, d, done, Phi, work);
  return done;
}

}  // namespace response_lanes
