// The responses of B dates at once, one date per vector lane: the
// recursion of propagateResponses with each element's sum taken in its
// order (from 0, j = 1 .. min(h, p), within each j k = 1 .. n), so every
// lane gives that routine's bits for its date. Only the last p + 1
// response blocks are kept, interleaved (element e of lane q at
// [e * B + q]), with the step's coefficients; each block is written out to
// its dates' place in Phi as soon as it is complete, four elements of
// four dates at a time by a 4 x 4 transpose. Polls for interrupts once per
// step of each batch.
//
// The arithmetic goes register by register: a batch is B / R groups of the
// R lanes one register of the target holds. One group's sums wait on each
// other's additions from step to step; a second group's, advancing with
// them, fill those gaps, so batches of a single register's lanes go two
// together where n allows (propagateBatches).
#pragma once

#include "lanes/lane_vector.h"
#include "runtime/checks/checks.h"
#include "tvvar/response_recursion.h"

namespace response_lanes {

// The lanes of a batch of B that one register of the target holds.
template <int B, class Isa>
constexpr int kGroupLanes = B < Lanes<4, Isa>::kRegisterLanes ? B : Lanes<4, Isa>::kRegisterLanes;

// Doubles of interleaved work for a batch of B dates, with room to start
// it on a register's boundary (alignedWork).
template <class Isa>
int64_t workLength(int32_T n, int32_T p, int32_T B) {
  return int64_t(n) * n * (2 * int64_t(p) + 1) * B + Lanes<4, Isa>::kRegisterLanes - 1;
}

// The work from its first register boundary on: no vector of it then
// straddles two cache lines, which makes each load of it slower and each
// load of one just stored wait for the store to complete.
template <class Isa>
real_T* alignedWork(real_T* work) {
  constexpr int kAlign = Lanes<4, Isa>::kRegisterLanes;
  const int misaligned = int(reinterpret_cast<uintptr_t>(work) / sizeof(real_T) % kAlign);
  return misaligned == 0 ? work : work + (kAlign - misaligned);
}

// Four elements of four dates from one layout into the other: four
// vectors loaded from source(0 .. 3), transposed, stored to target(0 .. 3).
template <class Isa, class Source, class Target>
void transposeTile(const Source& source, const Target& target) {
  using Four = Lanes<4, Isa>;
  typename Four::Real v[4];
#pragma GCC unroll 4
  for (int i = 0; i < 4; ++i) v[i] = Four::load(source(i));
  Four::transpose(v);
#pragma GCC unroll 4
  for (int i = 0; i < 4; ++i) Four::store(target(i), v[i]);
}

// The first element of the tile that starts at e of `count` >= 4: past the
// last whole tile one more ends at count, rewriting a few elements with
// the values they already have, so that every vector stored is later
// loaded whole (a part of a stored vector would wait for the store).
// Internal linkage: no copy compiled for one unit's instruction set may
// serve another's.
namespace {
inline int64_t tileAt(int64_t e, int64_t count) { return e + 4 <= count ? e : count - 4; }
}  // namespace

// Between each date's own elements, dates + q * stride + [0, count) for
// date q, and the interleaved work, element e of date q at [e * B + q], in
// 4 x 4 tiles (fewer than four elements one by one).
template <int B, class Isa>
void interleave(const real_T* dates, int64_t stride, int64_t count, real_T* work) {
  if (count < 4) {
    for (int64_t e = 0; e < count; ++e) {
      for (int q = 0; q < B; ++q) work[e * B + q] = dates[stride * q + e];
    }
    return;
  }
  for (int64_t e = 0; e < count; e += 4) {
    const int64_t at = tileAt(e, count);
#pragma GCC unroll 4
    for (int first = 0; first < B; first += 4) {
      transposeTile<Isa>([&](int q) { return dates + stride * (first + q) + at; },
                         [&](int i) { return work + (at + i) * B + first; });
    }
  }
}

template <int B, class Isa>
void deinterleave(const real_T* work, int64_t count, real_T* dates, int64_t stride) {
  if (count < 4) {
    for (int64_t e = 0; e < count; ++e) {
      for (int q = 0; q < B; ++q) dates[stride * q + e] = work[e * B + q];
    }
    return;
  }
  for (int64_t e = 0; e < count; e += 4) {
    const int64_t at = tileAt(e, count);
#pragma GCC unroll 4
    for (int first = 0; first < B; first += 4) {
      transposeTile<Isa>([&](int i) { return work + (at + i) * B + first; },
                         [&](int q) { return dates + stride * (first + q) + at; });
    }
  }
}

// The lags the lanes take; models with more go one date at a time.
constexpr int32_T kMaxLagsInLanes = 64;

// The n whose sums stay in registers (the N > 0 of stepResponses, one case
// each in propagateBatch); larger n's go through memory.
constexpr int32_T kMaxRegisterN = 6;

// Whether two groups of lanes can advance together for n: always where
// the sums go through memory; where they stay in registers, while both
// groups' fit (per group a column's n sums, an element of Psi_{h-j} and a
// coefficient vector, with four registers to spare for the products on
// their way to the sums), since spilling them costs more than the second
// group gains.
template <class Isa>
constexpr bool twoGroupsFit(int32_T n) {
  return n > kMaxRegisterN || 2 * (n + 2) <= Lanes<4, Isa>::kRegisters - 4;
}

// Psi_h of the B dates into `target` from the lags' coefficients and
// earlier[j] = Psi_{h-1-j}, all interleaved, column by column. Each
// element still adds its products for j = 1 .. lags and, within j,
// k = 1 .. n, in order, while the rows' and groups' additions overlap
// instead of waiting on each other. N > 0 is n known at compile time,
// whose sums stay in registers.
template <int B, class Isa, int N>
void stepResponses(int32_T nRuntime, int32_T lags, const real_T* coefficients,
                   const real_T* const* earlier, real_T* target) {
  constexpr int kLanes = kGroupLanes<B, Isa>;
  constexpr int kGroups = B / kLanes;
  using V = Lanes<kLanes, Isa>;
  using Real = typename V::Real;
  if constexpr (N > 0) {
    constexpr int64_t kBlock = int64_t(N) * N;
    for (int32_T c = 0; c < N; ++c) {
      Real sums[kGroups][N];
#pragma GCC unroll 8
      for (int g = 0; g < kGroups; ++g) {
#pragma GCC unroll 8
        for (int r = 0; r < N; ++r) sums[g][r] = V::splat(0.0);
      }
      for (int32_T j = 0; j < lags; ++j) {
        const real_T* x = earlier[j] + int64_t(N) * c * B;
        const real_T* a = coefficients + kBlock * j * B;
#pragma GCC unroll 8
        for (int k = 0; k < N; ++k) {
#pragma GCC unroll 8
          for (int g = 0; g < kGroups; ++g) {
            const Real xk = V::load(x + int64_t(k) * B + g * kLanes);
#pragma GCC unroll 8
            for (int r = 0; r < N; ++r) {
              sums[g][r] += V::load(a + (int64_t(N) * k + r) * B + g * kLanes) * xk;
            }
          }
        }
      }
      real_T* const column = target + int64_t(N) * c * B;
#pragma GCC unroll 8
      for (int g = 0; g < kGroups; ++g) {
#pragma GCC unroll 8
        for (int r = 0; r < N; ++r) V::store(column + int64_t(r) * B + g * kLanes, sums[g][r]);
      }
    }
  } else {
    // Any n: column c's sums in the target, row by row, the groups
    // innermost.
    const int32_T n = nRuntime;
    const int64_t block = int64_t(n) * n;
    for (int32_T c = 0; c < n; ++c) {
      real_T* const column = target + int64_t(n) * c * B;
      for (int64_t e = 0; e < int64_t(n) * B; e += kLanes) V::store(column + e, V::splat(0.0));
      for (int32_T j = 0; j < lags; ++j) {
        const real_T* x = earlier[j] + int64_t(n) * c * B;
        for (int32_T k = 0; k < n; ++k) {
          Real xk[kGroups];
#pragma GCC unroll 4
          for (int g = 0; g < kGroups; ++g) xk[g] = V::load(x + int64_t(k) * B + g * kLanes);
          const real_T* a = coefficients + (block * j + int64_t(n) * k) * B;
          for (int32_T r = 0; r < n; ++r) {
#pragma GCC unroll 4
            for (int g = 0; g < kGroups; ++g) {
              real_T* const sum = column + int64_t(r) * B + g * kLanes;
              V::store(sum, V::load(sum) + V::load(a + int64_t(r) * B + g * kLanes) * xk[g]);
            }
          }
        }
      }
    }
  }
}

template <int B, class Isa>
void propagateBatch(const CallFrame* frame, const DatedResponses& d, int32_T firstDate, real_T* Phi,
                    real_T* work) {
  const int32_T n = d.n;
  const int64_t block = int64_t(n) * n;
  const int64_t perDate = block * (int64_t(d.H) + 1);
  real_T* const coefficients = work;                // n x n p, interleaved
  real_T* const ring = work + block * d.p * B;      // p + 1 blocks, interleaved
  // Psi_h is in the ring's slot h mod (p + 1), kept as a running count.
  const auto blockOf = [&](int32_T slot) { return ring + slot * block * B; };
  real_T* const out = Phi + perDate * firstDate;  // the first date's Psi_0

  real_T* const first = blockOf(0);
  if (d.impact != nullptr) {
    interleave<B, Isa>(d.impact + d.impactStride * firstDate, d.impactStride, block, first);
  } else {
    for (int64_t e = 0; e < block; ++e) {
      for (int q = 0; q < B; ++q) first[e * B + q] = e % (n + 1) == 0 ? 1.0 : 0.0;
    }
  }
  deinterleave<B, Isa>(first, block, out, perDate);
  for (int32_T h = 1, slot = 1; h <= d.H; ++h, slot = slot == d.p ? 0 : slot + 1) {
    if (h == 1 || d.stepStride != 0) {
      interleave<B, Isa>(d.firstStep + d.dateStride * firstDate + d.stepStride * (h - 1),
                         d.dateStride, block * d.p, coefficients);
    }
    const int32_T lags = h < d.p ? h : d.p;
    real_T* const target = blockOf(slot);
    const real_T* earlier[kMaxLagsInLanes];
    for (int32_T j = 0; j < lags; ++j) {
      const int32_T back = slot - 1 - j;
      earlier[j] = blockOf(back < 0 ? back + d.p + 1 : back);
    }
    switch (n) {
      case 1: stepResponses<B, Isa, 1>(n, lags, coefficients, earlier, target); break;
      case 2: stepResponses<B, Isa, 2>(n, lags, coefficients, earlier, target); break;
      case 3: stepResponses<B, Isa, 3>(n, lags, coefficients, earlier, target); break;
      case 4: stepResponses<B, Isa, 4>(n, lags, coefficients, earlier, target); break;
      case 5: stepResponses<B, Isa, 5>(n, lags, coefficients, earlier, target); break;
      case 6: stepResponses<B, Isa, 6>(n, lags, coefficients, earlier, target); break;
      default: stepResponses<B, Isa, 0>(n, lags, coefficients, earlier, target); break;
    }
    deinterleave<B, Isa>(target, block, out + block * h, perDate);
    pollInterrupt(frame);
  }
}

// Dates from the first in batches of W lanes, while the work fits
// `capacity` doubles; returns how many dates were done (a multiple of W).
// Where W lanes are one register, pairs of batches go together (one batch
// of 2 W lanes, two groups) while the dates last, where n allows and the
// pair's work fits.
template <int W, class Isa>
int32_T propagateBatches(const CallFrame* frame, const DatedResponses& d, real_T* Phi,
                         real_T* work, int64_t capacity) {
  if (d.p > kMaxLagsInLanes) return 0;
  real_T* const aligned = alignedWork<Isa>(work);
  int32_T done = 0;
  if constexpr (kGroupLanes<W, Isa> == W) {
    if (twoGroupsFit<Isa>(d.n) && workLength<Isa>(d.n, d.p, 2 * W) <= capacity) {
      for (; done + 2 * W <= d.T; done += 2 * W) {
        propagateBatch<2 * W, Isa>(frame, d, done, Phi, aligned);
      }
    }
  }
  if (workLength<Isa>(d.n, d.p, W) <= capacity) {
    for (; done + W <= d.T; done += W) propagateBatch<W, Isa>(frame, d, done, Phi, aligned);
  }
  return done;
}

}  // namespace response_lanes
