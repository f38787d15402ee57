// The volatility draw through its native entry: against the plain
// definition (indicators exactly, the path to 1e-10) for both mixtures,
// the mixtures' moments against log chi-square(1), the defaults, the far
// tail, and each bad input's identifier and site with nothing left alive.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "mexhost.h"
#include "runtime/errors/runtime_error.h"
#include "statespace/mixture_tables.h"
#include "statespace/sv_draw.h"
#include "support/expect_error.h"
#include "support/same_bits.h"
#include "support/sv_reference.h"
#include "support/sv_step_call.h"

namespace {

using testing_support::callSvDraw;
using testing_support::captureError;
using testing_support::expectSameBits;
using testing_support::Matrix;
using testing_support::referenceIndicators;
using testing_support::referenceVolatilityPath;
using testing_support::VolatilityStep;

// A positive definite n x n matrix: scale (I + A A' / n) for a random A.
Matrix randomCovariance(int n, double scale, std::mt19937& generator) {
  std::normal_distribution<double> normal;
  Matrix A(size_t(n) * n);
  for (double& a : A) a = normal(generator);
  Matrix S(size_t(n) * n);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      double sum = i == j ? 1.0 : 0.0;
      for (int l = 0; l < n; ++l) sum += A[i + size_t(n) * l] * A[j + size_t(n) * l] / n;
      S[i + size_t(n) * j] = scale * sum;
    }
  return S;
}

// Residuals with variances exp(h) along a random-walk h, the current h a
// perturbed copy of it, and the caller's uniforms and normals.
VolatilityStep randomStep(int n, int T, int components, double offset, unsigned seed) {
  std::mt19937 generator(seed);
  std::normal_distribution<double> normal;
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  VolatilityStep c{n, T, {}, {}, randomCovariance(n, 0.05, generator), Matrix(n),
                   randomCovariance(n, 2.0, generator), {}, {}, offset, components};
  for (int i = 0; i < n; ++i) c.h0[i] = normal(generator);
  std::vector<double> level(c.h0);
  for (int t = 0; t < T; ++t)
    for (int i = 0; i < n; ++i) {
      level[i] += 0.2 * normal(generator);
      c.E.push_back(std::exp(level[i] / 2) * normal(generator));
      c.h.push_back(level[i] + 0.5 * normal(generator));
      c.U.push_back(uniform(generator));
      c.Z.push_back(normal(generator));
    }
  return c;
}

struct DefinitionCase {
  const char* name;
  int n, T, components;
  double offset;
};

TEST(SvDraw, MatchesThePlainDefinition) {
  const DefinitionCase cases[] = {
      {"one series, one date", 1, 1, 10, 0.001},
      {"three series, ten components", 3, 162, 10, 0.001},
      {"three series, seven components", 3, 162, 7, 0.001},
      {"no offset", 2, 30, 10, 0.0},
      {"large offset, seven components", 2, 30, 7, 0.5},
  };
  unsigned seed = 1;
  for (const DefinitionCase& k : cases) {
    SCOPED_TRACE(k.name);
    const VolatilityStep c = randomStep(k.n, k.T, k.components, k.offset, seed++);
    const int64_t live = mexhostLiveAllocations();
    const testing_support::VolatilityDraw got = callSvDraw(c);
    EXPECT_EQ(live, mexhostLiveAllocations());
    const std::vector<int> s = referenceIndicators(c);
    ASSERT_EQ(s.size(), got.s.size());
    for (size_t e = 0; e < s.size(); ++e) EXPECT_EQ(double(s[e]), got.s[e]) << "element " << e;
    const Matrix h = referenceVolatilityPath(c, s);
    ASSERT_EQ(h.size(), got.h.size());
    for (size_t e = 0; e < h.size(); ++e) {
      EXPECT_NEAR(h[e], got.h[e], 1e-10 * std::fmax(1.0, std::fabs(h[e]))) << "element " << e;
    }
  }
}

// Every uniform above 0 picks the widest component for a residual that
// lies far beyond the others' reach, where every unscaled weight
// underflows (U = 0 takes the first component by the definition).
TEST(SvDraw, FarTailTakesTheWidestComponent) {
  for (int components : {10, 7}) {
    VolatilityStep c = randomStep(1, 4, components, 0.001, 7);
    c.E = {1.0, 1.0, 1.0, 1.0};
    c.h = {-150.0, -150.0, 150.0, 150.0};
    c.U = {1e-12, 1.0, 0.5, 1.0};
    const testing_support::VolatilityDraw got = callSvDraw(c);
    // The 10-component table's widest is its last; the 7's is its first.
    const double widest = components == 10 ? 10.0 : 1.0;
    EXPECT_EQ(std::vector<double>({widest, widest, widest, widest}), got.s);
    for (double h : got.h) EXPECT_TRUE(std::isfinite(h));
  }
}

TEST(SvDraw, EmptyOptionsTakeTheDefaults) {
  const VolatilityStep c = randomStep(3, 20, 10, 0.001, 11);
  const testing_support::VolatilityDraw given = callSvDraw(c);
  const testing_support::VolatilityDraw defaults = callSvDraw(c, true);
  expectSameBits(given.h, defaults.h);
  expectSameBits(given.s, defaults.s);
}

// A covariance that rounding left asymmetric in its last bits is taken as
// the path draw takes it: by its lower triangle.
TEST(SvDraw, CovariancesAsymmetricByRoundingAreAccepted) {
  VolatilityStep c = randomStep(2, 5, 10, 0.001, 13);
  const testing_support::VolatilityDraw exact = callSvDraw(c);
  c.W[2] = std::nextafter(c.W[2], 1.0);  // W(1, 2), above the diagonal
  c.V0[2] = std::nextafter(c.V0[2], 1.0);
  const testing_support::VolatilityDraw rounded = callSvDraw(c);
  expectSameBits(exact.h, rounded.h);
}

// The mixture's mean and variance are those of log chi-square(1),
// -digamma(1/2) - log 2 and pi^2 / 2, within what rounding each published
// entry (weights, means and variances to 5 decimals, one mean to 2) moves
// them: the first-order bound of those roundings.
TEST(SvDraw, MixtureMomentsAreThoseOfLogChiSquare) {
  const double pi = 3.14159265358979323846;
  const double trueMean = -0.57721566490153286 - std::log(2.0);
  const double trueVariance = pi * pi / 2;
  for (const MixtureTable* table : {&kTenComponentMixture, &kSevenComponentMixture}) {
    SCOPED_TRACE(table->components);
    double weights = 0.0, mean = 0.0, second = 0.0;
    for (int j = 0; j < table->components; ++j) {
      weights += table->q[j];
      mean += table->q[j] * table->m[j];
      second += table->q[j] * (table->v2[j] + table->m[j] * table->m[j]);
    }
    const double variance = second - mean * mean;
    double meanBound = 0.0, varianceBound = 0.0;
    for (int j = 0; j < table->components; ++j) {
      const double dq = 0.5e-5, dv = 0.5e-5;
      const double dm = table->m[j] == -14.65 ? 0.5e-2 : 0.5e-5;
      const double gap = table->m[j] - mean;
      meanBound += std::fabs(gap) * dq + table->q[j] * dm;
      varianceBound += std::fabs(table->v2[j] + gap * gap - variance) * dq +
                       table->q[j] * (2 * std::fabs(gap) * dm + dv);
    }
    EXPECT_NEAR(1.0, weights, table->components * 0.5e-5);
    EXPECT_NEAR(trueMean, mean, meanBound);
    EXPECT_NEAR(trueVariance, variance, varianceBound);
  }
  EXPECT_EQ(&kTenComponentMixture, mixtureTable(10));
  EXPECT_EQ(&kSevenComponentMixture, mixtureTable(7));
  EXPECT_EQ(nullptr, mixtureTable(8));
}

struct BadInput {
  const char* name;
  std::function<void(VolatilityStep&)> spoil;
  const char* identifier;
  const char* function;
  const char* firstLine;
};

TEST(SvDraw, BadInputsEndWithTheirIdentifier) {
  const BadInput cases[] = {
      {"h of another length", [](VolatilityStep& c) { c.h.pop_back(), c.h.pop_back(); },
       "EMLRT:runTime:SizeMismatch", "checkSvShapes", "h is 2-by-2, not 2-by-3"},
      {"U outside [0, 1]", [](VolatilityStep& c) { c.U[3] = 1.5; }, "sv:InvalidUniform",
       "checkSvValues", "U(2, 2) = 1.5 is not a uniform draw"},
      {"U NaN", [](VolatilityStep& c) { c.U[0] = NAN; }, "sv:InvalidUniform", "checkSvValues",
       "U(1, 1) = NaN"},
      {"W indefinite", [](VolatilityStep& c) { c.W = {1, 2, 2, 1}; }, "sv:NotPositiveDefinite",
       "checkSvValues", "W is not symmetric positive definite"},
      {"W not symmetric", [](VolatilityStep& c) { c.W = {1, 1e-9, 0, 1}; },
       "sv:NotPositiveDefinite", "checkSvValues", "W is not symmetric"},
      {"V0 with Inf", [](VolatilityStep& c) { c.V0 = {INFINITY, 0, 0, 1}; },
       "sv:NotPositiveDefinite", "checkSvValues", "V0 is not symmetric positive definite"},
      {"E NaN", [](VolatilityStep& c) { c.E[5] = NAN; }, "sv:NonFiniteInput", "checkSvValues",
       "E(2, 3) is NaN"},
      {"h Inf", [](VolatilityStep& c) { c.h[2] = -INFINITY; }, "sv:NonFiniteInput",
       "checkSvValues", "h(1, 2) is -Inf"},
      {"zero residual without offset", [](VolatilityStep& c) { c.E[1] = 0, c.offset = 0; },
       "sv:NonFiniteInput", "logSquaredResiduals", "log(E(2, 1)^2 + offset) is -Inf"},
      {"eight components", [](VolatilityStep& c) { c.components = 8; }, "sv:InvalidMixture",
       "readMixture", "components = 8 names no mixture"},
      {"negative offset", [](VolatilityStep& c) { c.offset = -0.001; }, "sv:InvalidOffset",
       "readOffset", "offset = -0.001 must be a finite number of 0 or more"},
  };
  for (const BadInput& k : cases) {
    SCOPED_TRACE(k.name);
    VolatilityStep c = randomStep(2, 3, 10, 0.001, 3);
    k.spoil(c);
    const int64_t live = mexhostLiveAllocations();
    const RuntimeError error = captureError([&] { callSvDraw(c); });
    EXPECT_EQ(live, mexhostLiveAllocations());
    EXPECT_STREQ(k.identifier, error.identifier);
    EXPECT_STREQ(k.function, error.site.function);
    EXPECT_EQ(0, std::string(error.message).rfind(k.firstLine, 0)) << error.message;
  }
}

}  // namespace
