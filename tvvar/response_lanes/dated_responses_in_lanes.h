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

template <int W, class Isa>
void propagateBatch(const CallFrame* frame, const DatedResponses& d, int32_T firstDate, real_T* Phi,
                    real_T* work) {
  using L = Lanes<W, Isa>;
  using Real = typename L::Real;
  const int32_T n = d.n;
  const int64_t block = int64_t(n) * n;
  const int64_t perDate = block * (int64_t(d.H) + 1);
  real_T* const coefficients = work;                // n x n p, interleaved
  real_T* const ring = work + block * d.p * W;      // p + 1 blocks, interleaved
  const auto blockOf = [&](int32_T h) { return ring + (h % (d.p + 1)) * block * W; };
  const auto writeOut = [&](int32_T h) {
    const real_T* from = blockOf(h);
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
  writeOut(0);
  for (int32_T h = 1; h <= d.H; ++h) {
    if (h == 1 || d.stepStride != 0) interleaveStep<W>(d, firstDate, h, coefficients);
    const int32_T lags = h < d.p ? h : d.p;
    real_T* const target = blockOf(h);
    for (int32_T c = 0; c < n; ++c) {
      for (int32_T r = 0; r < n; ++r) {
        Real sum = L::splat(0.0);
        for (int32_T j = 0; j < lags; ++j) {
          const real_T* x = blockOf(h - 1 - j) + int64_t(n) * c * W;
          const real_T* row = coefficients + (block * j + r) * W;
          for (int32_T k = 0; k < n; ++k) {
            sum += L::load(row + int64_t(n) * k * W) * L::load(x + int64_t(k) * W);
          }
        }
        L::store(target + (r + int64_t(n) * c) * W, sum);
      }
    }
    writeOut(h);
    pollInterrupt(frame);
  }
}

// Dates in whole batches of W from the first, while the work fits
// `capacity` doubles; returns how many dates were done.
template <int W, class Isa>
int32_T propagateBatches(const CallFrame* frame, const DatedResponses& d, real_T* Phi,
                         real_T* work, int64_t capacity) {
  if (workLength(d.n, d.p, W) > capacity) return 0;
  int32_T done = 0;
  for (; done + W <= d.T; done += W) propagateBatch<W, Isa>(frame, d, done, Phi, work);
  return done;
}

}  // namespace response_lanes
