// W doubles in the lanes of one vector register (two or more registers
// when the target's are narrower), with the few operations the batched
// eigenvalue routines need. Every operation is the lane-wise IEEE
// operation of the scalar code: the compiler is told nothing that would
// let it contract or reorder them.
//
// Isa is a type private to the translation unit that instantiates the
// lanes for its instruction set, so that no instantiation compiled for one
// set can be linked in place of another's.
#pragma once

#include <immintrin.h>

#include <cstdint>

// The vector types of W doubles and of W 64-bit lane masks (all ones or
// zero), spelled out per width: the vector size must be a literal.
template <int W>
struct LaneVectors;
template <>
struct LaneVectors<4> {
  typedef double Real __attribute__((vector_size(32)));
  typedef int64_t Mask __attribute__((vector_size(32)));
};
template <>
struct LaneVectors<8> {
  typedef double Real __attribute__((vector_size(64)));
  typedef int64_t Mask __attribute__((vector_size(64)));
};

template <int W, class Isa>
struct Lanes {
  typedef typename LaneVectors<W>::Real Real;
  typedef typename LaneVectors<W>::Mask Mask;

  static Real load(const double* p) {
    Real v;
    __builtin_memcpy(&v, p, sizeof v);
    return v;
  }
  static Mask load(const int64_t* p) {
    Mask v;
    __builtin_memcpy(&v, p, sizeof v);
    return v;
  }
  static void store(double* p, Real v) { __builtin_memcpy(p, &v, sizeof v); }
  static Real splat(double x) { return Real{} + x; }
  static Mask splat(int64_t x) { return Mask{} + x; }

  static Real abs(Real x) {
    return reinterpret_cast<Real>(reinterpret_cast<Mask>(x) & INT64_MAX);
  }
  // Correctly rounded in every lane, as the scalar sqrt (IEEE requires it
  // of both instructions).
  static Real sqrt(Real x) {
    if constexpr (W == 4) {
      return reinterpret_cast<Real>(_mm256_sqrt_pd(reinterpret_cast<__m256d>(x)));
    } else {
#ifdef __AVX512F__
      return reinterpret_cast<Real>(_mm512_maskz_sqrt_pd(0xff, reinterpret_cast<__m512d>(x)));
#else
      const LaneVectors<4>::Real low = {x[0], x[1], x[2], x[3]};
      const LaneVectors<4>::Real high = {x[4], x[5], x[6], x[7]};
      const auto l = reinterpret_cast<LaneVectors<4>::Real>(_mm256_sqrt_pd(__m256d(low)));
      const auto h = reinterpret_cast<LaneVectors<4>::Real>(_mm256_sqrt_pd(__m256d(high)));
      return Real{l[0], l[1], l[2], l[3], h[0], h[1], h[2], h[3]};
#endif
    }
  }
  // One blend instruction where the target has registers of W doubles;
  // blends by bits otherwise, which the halves of a register pair take
  // whole (the element-wise select would be split lane by lane).
  static constexpr bool kWholeRegisters =
#ifdef __AVX512F__
      true;
#else
      W == 4;
#endif
  static Mask select(Mask m, Mask yes, Mask no) {
    if constexpr (kWholeRegisters) return m ? yes : no;
    return (m & yes) | (~m & no);
  }
  static Real select(Mask m, Real yes, Real no) {
    if constexpr (kWholeRegisters) return m ? yes : no;
    return reinterpret_cast<Real>(select(m, reinterpret_cast<Mask>(yes), reinterpret_cast<Mask>(no)));
  }
  // The target's vector registers: how many, and how many lanes each
  // holds, for kernels that keep many sums in registers and size their
  // blocks of work by them.
#ifdef __AVX512F__
  static constexpr int kRegisters = 32;
  static constexpr int kRegisterLanes = 8;
#else
  static constexpr int kRegisters = 16;
  static constexpr int kRegisterLanes = 4;
#endif
  // The 4 x 4 transpose of v[0 .. 3] in four lanes: lane q of v[i] moves
  // to lane i of v[q] (two unpacks and two half swaps each way).
  static void transpose(Real v[4]) {
    static_assert(W == 4, "a transpose of four lanes");
    const Real low01 = __builtin_shuffle(v[0], v[1], Mask{0, 4, 2, 6});
    const Real high01 = __builtin_shuffle(v[0], v[1], Mask{1, 5, 3, 7});
    const Real low23 = __builtin_shuffle(v[2], v[3], Mask{0, 4, 2, 6});
    const Real high23 = __builtin_shuffle(v[2], v[3], Mask{1, 5, 3, 7});
    v[0] = __builtin_shuffle(low01, low23, Mask{0, 1, 4, 5});
    v[1] = __builtin_shuffle(high01, high23, Mask{0, 1, 4, 5});
    v[2] = __builtin_shuffle(low01, low23, Mask{2, 3, 6, 7});
    v[3] = __builtin_shuffle(high01, high23, Mask{2, 3, 6, 7});
  }
  static bool any(Mask m) {
    int64_t bits = 0;
    for (int q = 0; q < W; ++q) bits |= m[q];
    return bits != 0;
  }
};
