// The real eigenvalue routines on companion matrices: the largest modulus
// against high-precision truth (companion_truth.inc, written by
// generate_companion_tables.py), the stability verdicts it implies, the
// agreement with the root-modulus kernel for one equation, the same bits on
// every platform, the eigenvalues themselves and the iteration's failure.
#include "eigenvalues/hessenberg_qr/companion_eigenvalues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <string>
#include <vector>

#include "eigenvalues/hessenberg_qr/real_eigenvalue_steps.h"
#include "fixtures/records.h"
#include "roots/orvane.h"

namespace {

struct TruthCase {
  const char* what;
  int32_T n;
  int32_T p;
  std::vector<double> lags;
  double radius;     // the true largest modulus
  double condition;  // its relative condition; HUGE_VAL for a multiple eigenvalue
};

const std::vector<TruthCase> kTruth = {
#include "companion_truth.inc"
};

// Relative errors up to 1e-12 are asserted wherever the eigenvalues that
// decide the largest modulus are simple with a relative condition of at
// most 1e4 (measured: at most 1.3e-14 on this table). Multiple
// eigenvalues, Jordan blocks up to order 4 among them, move by about
// eps^(1/order) under rounding: measured at most 2.2e-4 (the quadruple
// root), held to 1e-3.
constexpr double kWellConditioned = 1e4;
constexpr double kWellConditionedError = 1e-12;
constexpr double kMultipleEigenvalueError = 1e-3;

double maxModulus(const TruthCase& c) {
  std::vector<double> work(companionWorkLength(c.n, c.p));
  return companionMaxModulus(c.lags.data(), c.n, c.p, work.data());
}

double relativeError(double computed, double truth) { return std::fabs(computed - truth) / truth; }

std::string label(const TruthCase& c) {
  return std::string(c.what) + " (n = " + std::to_string(c.n) + ", p = " + std::to_string(c.p) +
         ")";
}

TEST(CompanionMaxModulus, MatchesTheTrueLargestModulus) {
  double worstConditioned = 0.0;
  double worstMultiple = 0.0;
  for (const TruthCase& c : kTruth) {
    const double m = maxModulus(c);
    if (c.radius == 0.0) {
      EXPECT_EQ(0.0, m) << label(c);
      continue;
    }
    const double error = relativeError(m, c.radius);
    if (c.condition <= kWellConditioned) {
      EXPECT_LE(error, kWellConditionedError) << label(c) << ", condition " << c.condition;
      worstConditioned = std::max(worstConditioned, error);
    } else {
      EXPECT_LE(error, kMultipleEigenvalueError) << label(c);
      worstMultiple = std::max(worstMultiple, error);
    }
  }
  std::printf("largest relative error: %.3g well conditioned, %.3g multiple eigenvalues\n",
              worstConditioned, worstMultiple);
}

TEST(CompanionMaxModulus, StabilityVerdictsAreTrueAwayFromTheBound) {
  int decided = 0;
  for (double bound : {1.0, 0.999}) {
    for (const TruthCase& c : kTruth) {
      if (std::fabs(c.radius - bound) <= 1e-8) continue;
      ++decided;
      EXPECT_EQ(c.radius < bound, maxModulus(c) < bound) << label(c) << ", bound " << bound;
    }
  }
  EXPECT_GT(decided, 200);  // the near-edge cases are among them
}

TEST(CompanionMaxModulus, OneEquationAgreesWithTheRootModulusKernel) {
  // The root-modulus kernel scales only large polynomials; for roots below
  // about 2^-50 it is less accurate than the truth check above requires,
  // so those cases are left to that check.
  int compared = 0;
  for (const TruthCase& c : kTruth) {
    if (c.n != 1 || c.radius < 0x1p-50) continue;
    const testing_support::InputRecord parvec = testing_support::InputRecord::column(c.lags);
    const CallFrame root{nullptr, nullptr, nullptr};
    const double roots = orvane(&root, parvec.get(), c.p);
    const double m = maxModulus(c);
    const double tolerance =
        c.condition <= kWellConditioned ? kWellConditionedError : kMultipleEigenvalueError;
    EXPECT_LE(std::fabs(m - roots), tolerance * roots) << label(c);
    ++compared;
  }
  EXPECT_GT(compared, 10);
}
// The largest modulus of every case, as this build computes it on Linux
// x86-64 (hex bits): any platform or host whose arithmetic differs fails.
const std::vector<double> kLinuxBits = {
#include "companion_bits.inc"
};

TEST(CompanionMaxModulus, HasTheSameBitsEverywhere) {
  std::vector<double> computed;
  std::string table;
  for (const TruthCase& c : kTruth) {
    computed.push_back(maxModulus(c));
    char line[64];
    std::snprintf(line, sizeof line, "%a,\n", computed.back());
    table += line;
  }
  EXPECT_EQ(kLinuxBits, computed);
  if (kLinuxBits != computed)
    std::printf("companion_bits.inc as computed here:\n%s", table.c_str());
}

// Eigenvalues sorted by real part, then imaginary part.
std::vector<std::complex<double>> sorted(std::vector<std::complex<double>> values) {
  std::sort(values.begin(), values.end(), [](auto x, auto y) {
    return x.real() != y.real() ? x.real() < y.real() : x.imag() < y.imag();
  });
  return values;
}

TEST(CompanionEigenvalues, FindsEveryEigenvalueWithPairsInOrder) {
  struct Case {
    int32_T n, p;
    std::vector<double> lags;
    std::vector<std::complex<double>> expected;
  };
  // (z - 0.5)(z + 0.25)(z^2 - 0.6z + 0.25): roots 0.5, -0.25, 0.3 +- 0.4i.
  // Two decoupled equations: z^2 - 0.5z and z^2 + 0.81 (roots 0, 0.5, +-0.9i).
  const std::vector<Case> cases = {
      {1, 4, {0.85, -0.275, -0.0125, 0.03125}, {0.5, -0.25, {0.3, 0.4}, {0.3, -0.4}}},
      {2, 2, {0.5, 0, 0, 0, 0, 0, 0, -0.81}, {0.0, 0.5, {0, 0.9}, {0, -0.9}}},
  };
  for (const Case& c : cases) {
    const int32_T order = c.n * c.p;
    std::vector<double> work(companionWorkLength(c.n, c.p)), wr(order), wi(order);
    ASSERT_TRUE(companionEigenvalues(c.lags.data(), c.n, c.p, work.data(), wr.data(), wi.data()));
    std::vector<std::complex<double>> found;
    for (int32_T k = 0; k < order; ++k) {
      found.emplace_back(wr[k], wi[k]);
      if (wi[k] != 0.0) {
        ASSERT_LT(k + 1, order);
        EXPECT_GT(wi[k], 0.0) << "the pair's positive part comes first";
        EXPECT_EQ(wr[k], wr[k + 1]);
        EXPECT_EQ(-wi[k], wi[k + 1]);
        found.emplace_back(wr[k + 1], wi[k + 1]);
        ++k;
      }
    }
    const auto want = sorted(c.expected);
    const auto got = sorted(found);
    for (int32_T k = 0; k < order; ++k) {
      EXPECT_NEAR(want[k].real(), got[k].real(), 1e-14) << k;
      EXPECT_NEAR(want[k].imag(), got[k].imag(), 1e-14) << k;
    }
  }
}

TEST(HessenbergEigenvalues, GivesUpAfterTheIterationLimit) {
  // The cyclic shift (companion of z^6 - 1) is orthogonal: the standard
  // shifts make no progress and only the exceptional shift of the tenth
  // iteration breaks the cycle.
  const int32_T order = 6;
  std::vector<double> lags(order, 0.0);
  lags[order - 1] = 1.0;
  std::vector<double> work(companionWorkLength(1, order)), wr(order), wi(order);
  ASSERT_TRUE(companionEigenvalues(lags.data(), 1, order, work.data(), wr.data(), wi.data()));
  for (int32_T k = 0; k < order; ++k) EXPECT_NEAR(1.0, std::hypot(wr[k], wi[k]), 1e-15);

  // Its last block splits off in the iteration numbered 16 from 0, which
  // a limit of 16 still allows and 15 does not.
  const auto convergesWithin = [&](int64_t limit) {
    std::vector<double> h(order * order, 0.0);
    h[(order - 1) * order] = 1.0;
    for (int32_T k = 1; k < order; ++k) h[k + (k - 1) * order] = 1.0;
    return hessenbergEigenvalues(h.data(), order, 1, order, wr.data(), wi.data(), limit);
  };
  EXPECT_FALSE(convergesWithin(15));
  EXPECT_TRUE(convergesWithin(16));
  // 30 iterations per row of the active block, over at least ten rows.
  EXPECT_EQ(300, hessenbergIterationLimit(order));
  EXPECT_EQ(300, hessenbergIterationLimit(10));
  EXPECT_EQ(330, hessenbergIterationLimit(11));
}

}  // namespace
