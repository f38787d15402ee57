// The stability kernels tvvar_maxmod and tvvar_stable through their native
// entries: each period's modulus is the eigenvalue routines' own, the
// verdict agrees with the moduli, the walk stops at the first failing
// period, no period, and the failures with their sites and call chains.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <cstring>
#include <vector>

#include "eigenvalues/hessenberg_qr/companion_eigenvalues.h"
#include "fixtures/records.h"
#include "mexhost.h"
#include "support/expect_error.h"
#include "tvvar/tvvar_maxmod.h"
#include "tvvar/tvvar_stable.h"

namespace {

using testing_support::captureError;
using testing_support::ExpectedError;
using testing_support::InputRecord;
using testing_support::OutputRecord;

const double kNaN = std::numeric_limits<double>::quiet_NaN();
// A frame with no caller: call chains recorded below it end at the kernel.
const CallFrame kRoot{nullptr, nullptr, nullptr};

// One kernel result: m is the largest modulus over the periods and mt holds one modulus per
// period.
struct Moduli {
  double m;
  std::vector<double> mt;
};

// m starts at -1, which no modulus can be, so an output the kernel failed to write shows up in the
// comparison.
Moduli maxmod(const InputRecord& A, double p) {
  OutputRecord mt;
  double m = -1;
  tvvar_maxmod(&kRoot, A.get(), p, &m, mt.get());
  EXPECT_EQ(1, mt.rows());
  return {m, mt.values()};
}

// Returns {verdict, first failing period}: {1, 0} when every period passes, {0, t} with t counted
// from 1 otherwise. Both start at -1, a value neither output takes.
std::pair<double, double> stable(const InputRecord& A, double p, double bound) {
  double ok = -1;
  double first = -1;
  tvvar_stable(&kRoot, A.get(), p, bound, &ok, &first);
  return {ok, first};
}

// T periods of n x (n*p) random lags, scaled so that some are explosive.
std::vector<double> randomPath(int n, int p, int T, unsigned seed) {
  std::mt19937_64 engine(seed);
  // The spread shrinks as the row of n * p lags grows: n = p = 2 gives 0.5 / 2 = 0.25.
  std::normal_distribution<double> normal(0.0, 0.5 / std::sqrt(double(n * p)));
  std::vector<double> values(size_t(n) * n * p * T);
  for (double& v : values) v = normal(engine);
  return values;
}

TEST(TvvarStability, EachPeriodIsTheEigenvalueRoutinesOwnAndTheVerdictFollowsIt) {
  for (int n = 1; n <= 4; ++n) {
    for (int p = 1; p <= 3; ++p) {
      const int T = 7;
      // The seed differs for each shape, e.g. 23 for n = 2, p = 3, and a failing case can be
      // repeated.
      const std::vector<double> values = randomPath(n, p, T, unsigned(10 * n + p));
      const InputRecord A(values, {n, n * p, T});
      const Moduli moduli = maxmod(A, p);
      ASSERT_EQ(size_t(T), moduli.mt.size());
      std::vector<double> work(size_t(companionWorkLength(n, p)));
      double largest = 0;
      for (int t = 0; t < T; ++t) {
        // Period t starts t * n * n * p values in: with n = 2, p = 3, period index 1 starts at
        // value 12.
        const double own =
            companionMaxModulus(values.data() + size_t(t) * n * n * p, n, p, work.data());
        // Exact equality, no tolerance: the kernel must give the routine's own result, not a close
        // one.
        EXPECT_EQ(own, moduli.mt[size_t(t)]) << "n = " << n << ", p = " << p << ", t = " << t;
        largest = std::fmax(largest, own);
      }
      EXPECT_EQ(largest, moduli.m);
      // The same storage as one n x (n*p*T) matrix reads the same.
      const Moduli flat = maxmod(InputRecord(values, {n, n * p * T}), p);
      EXPECT_EQ(moduli.mt, flat.mt);
      // A bound of moduli.m must fail at the period that attains it, because the test is strict;
      // the slightly larger bound lets all periods pass.
      for (double bound : {0.3, 0.8, 1.0, moduli.m, moduli.m * 1.000001}) {
        int failing = 0;
        for (int t = 0; t < T && failing == 0; ++t) {
          // The negated comparison also counts a NaN modulus as failing. The stored period is t +
          // 1, which leaves 0 to mean that none failed.
          if (!(moduli.mt[size_t(t)] < bound)) failing = t + 1;
        }
        EXPECT_EQ(std::make_pair(failing == 0 ? 1.0 : 0.0, double(failing)), stable(A, p, bound))
            << "n = " << n << ", p = " << p << ", bound = " << bound;
      }
    }
  }
}

TEST(TvvarStability, TheWalkStopsAtTheFirstFailingPeriod) {
  // Period 2 has the eigenvalue 1; period 3's NaN is never read.
  const InputRecord A({0.5, 0, 0, 0.5, 1, 0, 0, 0.2, kNaN, 0, 0, 0}, {2, 2, 3});
  EXPECT_EQ(std::make_pair(0.0, 2.0), stable(A, 1, 1.0));
  EXPECT_EQ(std::make_pair(0.0, 1.0), stable(A, 1, 0.5));  // modulus equal to bound fails
  const RuntimeError error = captureError([&] { stable(A, 1, 1.5); });
  testing_support::expectError(
      error, {"tvvar:NonFiniteInput", "checkPeriodFinite", 30, 3,
              {{"periodModulus", 20}, {"tvvar_stable", 29}}});
}

// One period (n = 4, p = 1) whose eigenvalue iteration does not converge:
// the companion matrix of [5e307 0 -1e308 5e307; 1e300 0 0 0] (p = 2)
// times 2^-100, graded over 2^1023 with its largest entry near the top of
// the range the routines take as it stands, where the balancing's limits
// leave it too poorly balanced for the shifts.
std::vector<double> nonConvergingPeriod() {
  std::vector<double> c = {5e307, 1e300, 1, 0, 0, 0, 0, 1, -1e308, 0, 0, 0, 5e307, 0, 0, 0};
  for (double& v : c) v *= 0x1p-100;
  return c;
}

TEST(TvvarStability, APeriodThatDoesNotConvergeIsNaNAndNotStable) {
  std::vector<double> values(16, 0.0);
  for (int k = 0; k < 4; ++k) values[size_t(5 * k)] = 0.5;
  const std::vector<double> failing = nonConvergingPeriod();
  values.insert(values.end(), failing.begin(), failing.end());
  for (int k = 0; k < 16; ++k) values.push_back(k % 5 == 0 ? 0.6 : 0.0);
  const InputRecord A(values, {4, 4, 3});
  mexhostClearWarnings();
  const Moduli moduli = maxmod(A, 1);
  EXPECT_EQ(1, mexhostWarningCount());
  EXPECT_STREQ("tvvar:NoConvergence", mexhostLastWarningId());
  ASSERT_EQ(3u, moduli.mt.size());
  EXPECT_EQ(0.5, moduli.mt[0]);
  EXPECT_TRUE(std::isnan(moduli.mt[1]));
  EXPECT_EQ(0.6, moduli.mt[2]);
  EXPECT_TRUE(std::isnan(moduli.m)) << "a maximum over the converged periods only says " << moduli.m;
  for (double bound : {0.55, 1.0, 1e300}) {
    EXPECT_EQ(std::make_pair(0.0, 2.0), stable(A, 1, bound)) << "bound " << bound;
  }
}

TEST(TvvarStability, ARadiusBeyondTheLargestDoubleIsInfAndNotStable) {
  // [1 1; 1 1] 1e308 has the eigenvalue 2e308; [1 1; -1 1] 1e308 the
  // moduli sqrt(2) 1e308; [0.5 0.1; 0.2 0.3] 1e-300 the radius
  // (0.4 + sqrt(0.03)) 1e-300.
  const InputRecord A({1e308, -1e308, 1e308, 1e308, 1e308, 1e308, 1e308, 1e308, 0.5e-300,
                       0.2e-300, 0.1e-300, 0.3e-300},
                      {2, 2, 3});
  const Moduli moduli = maxmod(A, 1);
  ASSERT_EQ(3u, moduli.mt.size());
  EXPECT_NEAR(std::sqrt(2.0) * 1e308, moduli.mt[0], 1e-15 * 1e308);
  EXPECT_EQ(INFINITY, moduli.mt[1]);
  EXPECT_NEAR((0.4 + std::sqrt(0.03)) * 1e-300, moduli.mt[2], 1e-15 * 1e-300);
  EXPECT_EQ(INFINITY, moduli.m);
  EXPECT_EQ(std::make_pair(0.0, 2.0), stable(A, 1, 1.5e308));
  EXPECT_EQ(std::make_pair(0.0, 1.0), stable(A, 1, 1e308));
}

TEST(TvvarStability, AnInfOrNaNInAnyLagOfAPeriodEndsTheCall) {
  // n = 2, p = 2, T = 2: every position of period 2's lags in turn.
  const double kInf = std::numeric_limits<double>::infinity();
  for (double bad : {kNaN, kInf, -kInf}) {
    for (size_t k = 8; k < 16; ++k) {
      std::vector<double> values(16, 0.0);
      values[0] = values[3] = 0.5;
      values[k] = bad;
      const InputRecord A(values, {2, 4, 2});
      SCOPED_TRACE("A(" + std::to_string(k % 2 + 1) + ", " + std::to_string(k / 2 % 4 + 1) +
                   ", 2) = " + std::to_string(bad));
      for (const RuntimeError& error : {captureError([&] { maxmod(A, 2); }),
                                        captureError([&] { stable(A, 2, 1e300); })}) {
        EXPECT_STREQ("tvvar:NonFiniteInput", error.identifier);
        EXPECT_NE(nullptr, std::strstr(error.message, "Period 2 of A"));
      }
    }
  }
}

TEST(TvvarStability, NoPeriodIsStableWithLargestModulusZero) {
  const InputRecord A({}, {3, 6, 0});
  const Moduli moduli = maxmod(A, 2);
  EXPECT_EQ(0.0, moduli.m);
  EXPECT_TRUE(moduli.mt.empty());
  EXPECT_EQ(std::make_pair(1.0, 0.0), stable(A, 2, 1.0));
  // Zero columns hold zero periods for any lag order, so p = 7 is accepted here.
  EXPECT_EQ(std::make_pair(1.0, 0.0), stable(InputRecord({}, {2, 0}), 7, 0.5));
}

TEST(TvvarStability, FailuresNameTheKernelsRoutines) {
  const InputRecord A({0.5, 0.1, 0.2, 0.3}, {2, 2});
  struct Case {
    const char* what;
    std::function<void()> call;
    ExpectedError expected;
  };
  const Case cases[] = {
      {"p = 0", [&] { maxmod(A, 0); },
       {"tvvar:InvalidLagOrder", "readCoefficientLayout", 20, 3, {{"tvvar_maxmod", 27}}}},
      {"p = 2 with 2 columns", [&] { stable(A, 2, 1); },
       {"tvvar:InvalidLayout", "readCoefficientLayout", 28, 3, {{"tvvar_stable", 27}}}},
      {"bound = NaN", [&] { stable(A, 1, kNaN); },
       {"tvvar:InvalidBound", "tvvar_stable", 32, 3, {}}},
      {"bound = -0", [&] { stable(A, 1, -0.0); },
       {"tvvar:InvalidBound", "tvvar_stable", 32, 3, {}}},
      {"Inf coefficient", [&] { maxmod(InputRecord({0.5, 0.1, 0.2, INFINITY}, {2, 2}), 1); },
       {"tvvar:NonFiniteInput", "checkPeriodFinite", 30, 3,
        {{"periodModulus", 20}, {"tvvar_maxmod", 29}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::expectError(captureError(c.call), c.expected);
  }
}

}  // namespace
