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

#include <type_traits>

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

// Eight lanes in two registers of four, for targets without registers of
// eight: each operation is the four-lane one on either half, so the halves
// are two independent streams of instructions. (The compiler would split a
// vector of eight doubles on such a target, and its comparisons lane by
// lane.) Isa as in Lanes: the operators below are instantiated for one
// instruction set's units only.
template <class Half, class Isa>
struct LanePair {
  Half lo, hi;
  static constexpr int kHalf = sizeof(Half) / 8;
  auto operator[](int q) const { return q < kHalf ? lo[q] : hi[q - kHalf]; }
};

template <class T>
constexpr bool kLaneScalar = std::is_arithmetic_v<T>;

// Arithmetic and bitwise operators, pair with pair, pair with scalar and
// scalar with pair, and their assignments; comparisons, pair with pair and
// pair with scalar, give the pair of lane masks whatever the compiler
// names the type of a vector comparison.
#define TVLAG_LANE_PAIR_ARITHMETIC(op)                                               \
  template <class A, class I>                                                        \
  LanePair<A, I> operator op(LanePair<A, I> x, LanePair<A, I> y) {                   \
    return {x.lo op y.lo, x.hi op y.hi};                                             \
  }                                                                                  \
  template <class A, class I, class S, class = std::enable_if_t<kLaneScalar<S>>>     \
  LanePair<A, I> operator op(LanePair<A, I> x, S s) {                                \
    return {x.lo op s, x.hi op s};                                                   \
  }                                                                                  \
  template <class A, class I, class S, class = std::enable_if_t<kLaneScalar<S>>>     \
  LanePair<A, I> operator op(S s, LanePair<A, I> x) {                                \
    return {s op x.lo, s op x.hi};                                                   \
  }                                                                                  \
  template <class A, class I, class B>                                               \
  LanePair<A, I>& operator op##=(LanePair<A, I>& x, const B& y) {                    \
    return x = x op y;                                                               \
  }
#define TVLAG_LANE_PAIR_COMPARISON(op)                                               \
  template <class A, class I>                                                        \
  LanePair<LaneVectors<4>::Mask, I> operator op(LanePair<A, I> x, LanePair<A, I> y) { \
    return {LaneVectors<4>::Mask(x.lo op y.lo), LaneVectors<4>::Mask(x.hi op y.hi)};  \
  }                                                                                  \
  template <class A, class I, class S, class = std::enable_if_t<kLaneScalar<S>>>     \
  LanePair<LaneVectors<4>::Mask, I> operator op(LanePair<A, I> x, S s) {             \
    return {LaneVectors<4>::Mask(x.lo op s), LaneVectors<4>::Mask(x.hi op s)};        \
  }
TVLAG_LANE_PAIR_ARITHMETIC(+)
TVLAG_LANE_PAIR_ARITHMETIC(-)
TVLAG_LANE_PAIR_ARITHMETIC(*)
TVLAG_LANE_PAIR_ARITHMETIC(/)
TVLAG_LANE_PAIR_ARITHMETIC(&)
TVLAG_LANE_PAIR_ARITHMETIC(|)
TVLAG_LANE_PAIR_COMPARISON(<)
TVLAG_LANE_PAIR_COMPARISON(<=)
TVLAG_LANE_PAIR_COMPARISON(>)
TVLAG_LANE_PAIR_COMPARISON(>=)
TVLAG_LANE_PAIR_COMPARISON(==)
TVLAG_LANE_PAIR_COMPARISON(!=)
#undef TVLAG_LANE_PAIR_COMPARISON
#undef TVLAG_LANE_PAIR_ARITHMETIC

template <class A, class I>
LanePair<A, I> operator-(LanePair<A, I> x) {
  return {-x.lo, -x.hi};
}
template <class A, class I>
LanePair<A, I> operator~(LanePair<A, I> x) {
  return {~x.lo, ~x.hi};
}

template <int W, class Isa>
struct Lanes {
  // Eight lanes are a register pair unless the target has AVX-512.
  static constexpr bool kPaired =
#ifdef __AVX512F__
      false;
#else
      W == 8;
#endif
  typedef std::conditional_t<kPaired, LanePair<typename LaneVectors<4>::Real, Isa>,
                             typename LaneVectors<W>::Real>
      Real;
  typedef std::conditional_t<kPaired, LanePair<typename LaneVectors<4>::Mask, Isa>,
                             typename LaneVectors<W>::Mask>
      Mask;
  typedef Lanes<4, Isa> Half;

  // Register pairs load, store and broadcast half by half, so that they
  // stay in registers.
  static Real load(const double* p) {
    if constexpr (kPaired) {
      return {Half::load(p), Half::load(p + 4)};
    } else {
      Real v;
      __builtin_memcpy(&v, p, sizeof v);
      return v;
    }
  }
  static Mask load(const int64_t* p) {
    if constexpr (kPaired) {
      return {Half::load(p), Half::load(p + 4)};
    } else {
      Mask v;
      __builtin_memcpy(&v, p, sizeof v);
      return v;
    }
  }
  static void store(double* p, Real v) {
    if constexpr (kPaired) {
      Half::store(p, v.lo);
      Half::store(p + 4, v.hi);
    } else {
      __builtin_memcpy(p, &v, sizeof v);
    }
  }
  static Real splat(double x) {
    if constexpr (kPaired) {
      return {Half::splat(x), Half::splat(x)};
    } else {
      return Real{} + x;
    }
  }
  static Mask splat(int64_t x) {
    if constexpr (kPaired) {
      return {Half::splat(x), Half::splat(x)};
    } else {
      return Mask{} + x;
    }
  }
  // The vector whose lane q is value(q).
  template <class Value>
  static Real laneWise(Value value) {
    if constexpr (kPaired) {
      return {Half::laneWise(value), Half::laneWise([&](int q) { return value(q + 4); })};
    } else {
      Real x;
      for (int q = 0; q < W; ++q) x[q] = value(q);
      return x;
    }
  }

  static Real abs(Real x) {
    if constexpr (kPaired) {
      return {Half::abs(x.lo), Half::abs(x.hi)};
    } else {
      return reinterpret_cast<Real>(reinterpret_cast<Mask>(x) & INT64_MAX);
    }
  }
  // Correctly rounded in every lane, as the scalar sqrt (IEEE requires it
  // of both instructions).
  static Real sqrt(Real x) {
    if constexpr (kPaired) {
      return {Half::sqrt(x.lo), Half::sqrt(x.hi)};
    } else if constexpr (W == 4) {
      return reinterpret_cast<Real>(_mm256_sqrt_pd(reinterpret_cast<__m256d>(x)));
    } else {
#ifdef __AVX512F__
      return reinterpret_cast<Real>(_mm512_maskz_sqrt_pd(0xff, reinterpret_cast<__m512d>(x)));
#endif
    }
  }
  // One blend instruction per register. The masks are all ones or zero, so
  // four lanes blend by each lane's top bit, as the instruction does, with
  // no comparison to make a mask of them first.
  static Mask select(Mask m, Mask yes, Mask no) {
    if constexpr (kPaired) {
      return {Half::select(m.lo, yes.lo, no.lo), Half::select(m.hi, yes.hi, no.hi)};
    } else if constexpr (W == 4) {
      return reinterpret_cast<Mask>(select(m, reinterpret_cast<Real>(yes), reinterpret_cast<Real>(no)));
    } else {
      return m ? yes : no;
    }
  }
  static Real select(Mask m, Real yes, Real no) {
    if constexpr (kPaired) {
      return {Half::select(m.lo, yes.lo, no.lo), Half::select(m.hi, yes.hi, no.hi)};
    } else if constexpr (W == 4) {
      return reinterpret_cast<Real>(_mm256_blendv_pd(reinterpret_cast<__m256d>(no),
                                                     reinterpret_cast<__m256d>(yes),
                                                     reinterpret_cast<__m256d>(m)));
    } else {
      return m ? yes : no;
    }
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
  // to lane i of v[q] (two unpacks and two half swaps each way), in
  // intrinsics every compiler of these units reads.
  static void transpose(Real v[4]) {
    static_assert(W == 4, "a transpose of four lanes");
    const auto m = [&](int i) { return reinterpret_cast<__m256d>(v[i]); };
    const __m256d low01 = _mm256_unpacklo_pd(m(0), m(1));
    const __m256d high01 = _mm256_unpackhi_pd(m(0), m(1));
    const __m256d low23 = _mm256_unpacklo_pd(m(2), m(3));
    const __m256d high23 = _mm256_unpackhi_pd(m(2), m(3));
    v[0] = reinterpret_cast<Real>(_mm256_permute2f128_pd(low01, low23, 0x20));
    v[1] = reinterpret_cast<Real>(_mm256_permute2f128_pd(high01, high23, 0x20));
    v[2] = reinterpret_cast<Real>(_mm256_permute2f128_pd(low01, low23, 0x31));
    v[3] = reinterpret_cast<Real>(_mm256_permute2f128_pd(high01, high23, 0x31));
  }
  static bool any(Mask m) {
    if constexpr (kPaired) {
      return Half::any(m.lo | m.hi);
    } else {
      int64_t bits = 0;
      for (int q = 0; q < W; ++q) bits |= m[q];
      return bits != 0;
    }
  }
};
