// Polynomial roots: zero stripping, overflow dropping, the companion
// matrix and the non-finite check.
#include "roots/roots.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <vector>

#include "fixtures/records.h"
#include "support/complex_records.h"
#include "support/expect_error.h"
#include "support/same_bits.h"

namespace {

using testing_support::ComplexResult;
using testing_support::expectEachFound;
using testing_support::expectSameBits;
using testing_support::InputRecord;

// Wraps the coefficients as a 1-by-n row, highest power first; an empty vector becomes a 1-by-0
// row. The result is copied out by values(), so the records can go out of scope here.
std::vector<creal_T> rootsOf(const std::vector<double>& c) {
  InputRecord row = InputRecord::matrix(c, 1, int32_T(c.size()));
  ComplexResult r;
  const CallFrame root{nullptr, nullptr, nullptr};
  roots(&root, row.get(), r.get());
  return r.values();
}

TEST(Roots, ZeroStrippingCases) {
  struct Case {
    std::vector<double> c;
    std::vector<creal_T> r;
  };
  const std::vector<Case> cases = {
      {{}, {}},
      {{1}, {}},
      {{0, 0, 0}, {}},
      {{2, 0, 0}, {{0, 0}, {0, 0}}},
      {{0, 1, -2}, {{2, 0}}},                    // a leading zero is no root
      {{1, -0.5, -0.0}, {{0, 0}, {0.5, 0}}},     // -0.0 is a trailing zero
      {{0, 0, 3, 0}, {{0, 0}}},
      {{0, -4, 0, 0, 0}, {{0, 0}, {0, 0}, {0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.c));
    // The comparison is by bits, so a zero root must come back as +0 in both parts, even when the
    // stripped trailing coefficient was -0.0.
    expectSameBits(c.r, rootsOf(c.c));
  }
}

TEST(Roots, TrailingZeroRootsComeFirst) {
  std::vector<creal_T> r = rootsOf({1, 0, -1, 0});
  ASSERT_EQ(3u, r.size());
  expectSameBits({{0, 0}}, {r[0]});
  // The order of the roots -1 and 1 behind the zero root is left open, so the smaller and the
  // larger are compared instead of fixed positions.
  EXPECT_NEAR(-1.0, std::fmin(r[1].re, r[2].re), 1e-15);
  EXPECT_NEAR(1.0, std::fmax(r[1].re, r[2].re), 1e-15);
}

TEST(Roots, LeadingCoefficientsWhoseRatiosOverflowAreDropped) {
  // 1e300 / 1e-300 is Inf: c(1) is dropped and one root remains.
  std::vector<creal_T> r = rootsOf({1e-300, 1, 1e300});
  ASSERT_EQ(1u, r.size());
  // Without c(1) the polynomial is z + 1e300, whose root is -1e300; the tolerance 1e285 is 1e-15
  // of that size.
  EXPECT_NEAR(-1e300, r[0].re, 1e285);
  EXPECT_EQ(0.0, r[0].im);
  // Both leading coefficients are dropped: only the zero root is left.
  expectSameBits({{0, 0}}, rootsOf({1e-300, 1e-300, 1e300, 0}));
}

TEST(Roots, CompanionEigenvaluesAreTheRoots) {
  // 2 (z - 1)(z + 2)(z - 3)(z^2 + 1)
  const std::vector<std::complex<double>> expected = {1, -2, 3, {0, 1}, {0, -1}};
  // (z - 1)(z + 2)(z - 3) = z^3 - 2z^2 - 5z + 6; times z^2 + 1 and doubled, this gives the six
  // coefficients below.
  std::vector<creal_T> r = rootsOf({2, -4, -8, 8, -10, 12});
  ASSERT_EQ(5u, r.size());
  expectEachFound(expected, r, 1e-13);
}

TEST(Roots, NonFiniteCoefficientsAreRejectedFirst) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // In {0, 0, -HUGE_VAL} stripping the leading zeros would leave a constant without roots, so an
  // error here shows that the check covers the whole input before any stripping.
  for (const std::vector<double>& c : std::vector<std::vector<double>>{
           {1, nan}, {HUGE_VAL, 1}, {0, 0, -HUGE_VAL}}) {
    RuntimeError error = testing_support::captureError([&] { rootsOf(c); });
    testing_support::expectError(
        error, {"MATLAB:roots:NonFiniteInput", "eml_error", 20, 5, {{"roots", 28}}});
  }
}

}  // namespace
