// The project's hypot against GNU MPFR's mpfr_hypot, which is correctly
// rounded: the table of hard cases, families of hard cases built on purpose
// (midpoint triples, ratios near 2^27, subnormals) and millions of random
// pairs across the exponent range.
#include <mpfr.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>

#include <gtest/gtest.h>

#include "hypot_cases.h"
#include "runtime/math/correctly_rounded_hypot.h"

namespace {

double mpfr_reference(double x, double y) {
  struct Range {  // the exponents of doubles, subnormals included
    Range() {
      mpfr_set_emin(-1073);
      mpfr_set_emax(1024);
    }
  };
  static const Range range;
  mpfr_t a, b, r;
  mpfr_inits2(53, a, b, r, static_cast<mpfr_ptr>(nullptr));
  mpfr_set_d(a, x, MPFR_RNDN);
  mpfr_set_d(b, y, MPFR_RNDN);
  const int ternary = mpfr_hypot(r, a, b, MPFR_RNDN);
  mpfr_subnormalize(r, ternary, MPFR_RNDN);
  const double result = mpfr_get_d(r, MPFR_RNDN);
  mpfr_clears(a, b, r, static_cast<mpfr_ptr>(nullptr));
  return result;
}

double from_bits(std::uint64_t bits) {
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

std::uint64_t bits_of(double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// Counts the pairs where the two disagree, reporting the first few.
struct Comparison {
  long pairs = 0;
  long wrong = 0;
  void check(double x, double y) {
    ++pairs;
    const double expected = mpfr_reference(x, y);
    const double result = correctly_rounded_hypot(x, y);
    const bool same = std::isnan(expected) ? std::isnan(result)
                                           : bits_of(result) == bits_of(expected);
    if (!same && ++wrong <= 10) {
      ADD_FAILURE() << std::hexfloat << "hypot(" << x << ", " << y << ") = " << result
                    << ", correctly rounded " << expected;
    }
  }
  ~Comparison() { EXPECT_EQ(wrong, 0) << "of " << pairs << " pairs"; }
};

TEST(HypotMpfr, TableHoldsTheCorrectlyRoundedResults) {
  for (const HypotCase& c : hypot_cases) {
    const double reference = mpfr_reference(c.x, c.y);
    if (std::isnan(c.expected)) {
      EXPECT_TRUE(std::isnan(reference)) << c.what;
    } else {
      EXPECT_EQ(bits_of(reference), bits_of(c.expected)) << c.what;
    }
  }
}

// (2n+1, 2n(n+1)) has the odd hypotenuse 2n^2 + 2n + 1, a midpoint of two
// doubles when it lies in [2^53, 2^54); (m^2 - n^2, 2mn) more generally.
TEST(HypotMpfr, PythagoreanTriplesAndMidpointsAcrossTheExponentRange) {
  Comparison comparison;
  std::mt19937_64 random(15);
  for (int scale = -1020; scale <= 960; scale += 20) {
    for (double n = 67108864.0; n < 67108864.0 + 2000; n += 1.0) {
      comparison.check(std::ldexp(2 * n + 1, scale), std::ldexp(2 * n * (n + 1), scale));
    }
    std::uniform_int_distribution<std::uint64_t> pick(1, std::uint64_t(1) << 26);
    for (int k = 0; k < 2000; ++k) {
      const auto m = double(pick(random) + (std::uint64_t(1) << 26));
      const auto n = double(pick(random));
      comparison.check(std::ldexp(m * m - n * n, scale), std::ldexp(2 * m * n, scale));
    }
  }
}

// Roots a hair above a midpoint, closer than any double-double correction
// can tell: with k = 2^49 m + t s (m = 8..15, t = +-1, s small) and
// N = (k^2 - s^2) / 2^50 = 4A + 1, a = A 2^-52 and b = k 2^-78 give
// a^2 + b^2 = (a + 2^-53)^2 + s^2 2^-156.
TEST(HypotMpfr, RootsJustAboveAMidpoint) {
  Comparison comparison;
  std::mt19937_64 random(156);
  for (std::int64_t m = 8; m < 16; ++m) {
    for (std::int64_t t : {-1, 1}) {
      for (std::int64_t s = 1; s < 4000; ++s) {
        const std::int64_t n = (m * m << 48) + t * m * s;
        if (n % 4 != 1) continue;
        const int scale = int(random() % 1900) - 950;
        const double a = std::ldexp(double((n - 1) / 4), scale - 52);
        const double b = std::ldexp(double((m << 49) + t * s), scale - 78);
        comparison.check(a, b);
        comparison.check(-b, a);
      }
    }
  }
}

TEST(HypotMpfr, RatiosNearTwoToThe27th) {
  Comparison comparison;
  std::mt19937_64 random(27);
  std::uniform_real_distribution<double> mantissa(1.0, 2.0);
  for (int k = 0; k < 20000; ++k) {
    const double a = std::ldexp(mantissa(random), int(random() % 2000) - 1000);
    for (int shift = 24; shift <= 31; ++shift) {
      double b = std::ldexp(1.0, std::ilogb(a) - shift);
      for (int step = 0; step < 4; ++step) b = std::nextafter(b, 0.0);
      for (int step = 0; step < 8; ++step, b = std::nextafter(b, HUGE_VAL)) {
        comparison.check(a, b);
        comparison.check(b, -a);
      }
    }
  }
}

TEST(HypotMpfr, SubnormalsAndTheSmallestNormals) {
  Comparison comparison;
  std::mt19937_64 random(1074);
  for (int k = 0; k < 500000; ++k) {
    const std::uint64_t top = std::uint64_t(1) << (1 + random() % 54);  // 2^-1073 .. 2^-1020
    comparison.check(from_bits(random() % top), from_bits(random() % top));
  }
}

// Random bit patterns over every exponent, the second within 2^64 of the
// first (further apart the result is the larger argument), and a share of
// wholly random pairs.
TEST(HypotMpfr, MillionsOfRandomPairs) {
  Comparison comparison;
  std::mt19937_64 random(2026);
  const std::uint64_t mantissa_mask = (std::uint64_t(1) << 52) - 1;
  for (int k = 0; k < 4000000; ++k) {
    const std::uint64_t first = random();
    const int exponent = int((first >> 52) & 0x7ff);
    const int other = std::clamp(exponent + int(random() % 129) - 64, 0, 2046);
    const std::uint64_t second = (random() & ~(std::uint64_t(0x7ff) << 52) & ~mantissa_mask) |
                                 (std::uint64_t(other) << 52) | (random() & mantissa_mask);
    comparison.check(from_bits(first), from_bits(second));
  }
  for (int k = 0; k < 1000000; ++k) comparison.check(from_bits(random()), from_bits(random()));
}

}  // namespace
