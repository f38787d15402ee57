// The volatility step by its distribution: a joint-distribution test in
// the manner of Geweke (2004). The successive-conditional simulator
// alternates the data given h and the step (s, h given the data) with
// sv_draw; its draws of h must have the prior's moments. The step's
// target is the posterior under the mixture, not under the exact log
// chi-square(1) error, so the simulator draws the data from the mixture
// model: s from q, then y* = h + m_s + v_s eps, passed as E = exp(y*/2)
// with offset 0. Wrong steps (tests/support/sv_reference.h: the
// cumulative sum of the unnormalised probabilities or in the reverse
// order, the 7-component means unshifted, the means not subtracted) must
// fail the same comparison.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <vector>

#include "statespace/sv_draw.h"
#include "support/sv_reference.h"
#include "support/sv_step_call.h"

namespace {

using testing_support::Matrix;
using testing_support::referenceMixture;
using testing_support::ReferenceMixture;
using testing_support::StepFault;
using testing_support::VolatilityStep;

constexpr int kSeries = 2;
constexpr int kDates = 3;
constexpr int kIterations = 20000;
constexpr int kBatches = 50;

// The prior: h_0 ~ N(h0, V0), steps N(0, W).
const Matrix kInitialMean = {0.0, -1.0};
const Matrix kInitialCovariance = {1.0, 0.3, 0.3, 0.5};
const Matrix kStepCovariance = {0.2, 0.05, 0.05, 0.1};

using Step = std::function<Matrix(const VolatilityStep&)>;

Matrix moduleStep(const VolatilityStep& c) { return testing_support::callSvDraw(c).h; }

Step faultyStep(StepFault fault) {
  return [fault](const VolatilityStep& c) {
    return testing_support::referenceVolatilityPath(
        c, testing_support::referenceIndicators(c, fault), fault);
  };
}

// The moments the chain's draws of h must have: for each date t (from 1)
// the means h0_i, the variances V0_ii + t W_ii and the covariance
// V0_12 + t W_12.
struct Statistics {
  std::vector<double> values, truths;
};

Statistics statisticsOf(const Matrix& h) {
  Statistics out;
  for (int t = 0; t < kDates; ++t) {
    const double d1 = h[0 + kSeries * t] - kInitialMean[0];
    const double d2 = h[1 + kSeries * t] - kInitialMean[1];
    out.values.insert(out.values.end(), {d1, d2, d1 * d1, d2 * d2, d1 * d2});
    const double steps = t + 1;
    out.truths.insert(out.truths.end(), {0.0, 0.0, kInitialCovariance[0] + steps * kStepCovariance[0],
                                         kInitialCovariance[3] + steps * kStepCovariance[3],
                                         kInitialCovariance[1] + steps * kStepCovariance[1]});
  }
  return out;
}

// The largest |mean - truth| / standard error over the statistics, the
// standard errors from batch means.
double largestStandardisedGap(const Step& step, int components, unsigned seed) {
  std::mt19937_64 generator(seed);
  std::normal_distribution<double> normal;
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  const ReferenceMixture mix = referenceMixture(components);

  // Start from the prior.
  Matrix h(kSeries * kDates);
  const double l11 = std::sqrt(kInitialCovariance[0]);
  const double l21 = kInitialCovariance[1] / l11;
  const double l22 = std::sqrt(kInitialCovariance[3] - l21 * l21);
  const double z1 = normal(generator), z2 = normal(generator);
  for (int t = 0; t < kDates; ++t) {
    h[0 + kSeries * t] = kInitialMean[0] + l11 * z1;
    h[1 + kSeries * t] = kInitialMean[1] + l21 * z1 + l22 * z2;
  }

  const int perBatch = kIterations / kBatches;
  std::vector<std::vector<double>> batchMeans;
  std::vector<double> sums;
  std::vector<double> truths;
  for (int iteration = 0; iteration < kIterations; ++iteration) {
    VolatilityStep c{kSeries, kDates, {}, h, kStepCovariance, kInitialMean, kInitialCovariance,
                     {}, {}, 0.0, components};
    for (size_t k = 0; k < h.size(); ++k) {
      const double u = uniform(generator);
      size_t j = 0;
      for (double cumulative = mix.q[0]; cumulative < u && j + 1 < mix.q.size();) {
        cumulative += mix.q[++j];
      }
      const double ystar = h[k] + mix.m[j] + std::sqrt(mix.v2[j]) * normal(generator);
      c.E.push_back(std::exp(ystar / 2));
      c.U.push_back(uniform(generator));
      c.Z.push_back(normal(generator));
    }
    h = step(c);
    const Statistics s = statisticsOf(h);
    if (sums.empty()) sums.assign(s.values.size(), 0.0), truths = s.truths;
    for (size_t k = 0; k < sums.size(); ++k) sums[k] += s.values[k];
    if ((iteration + 1) % perBatch == 0) {
      for (double& sum : sums) sum /= perBatch;
      batchMeans.push_back(sums);
      sums.assign(sums.size(), 0.0);
    }
  }

  double largest = 0.0;
  for (size_t k = 0; k < truths.size(); ++k) {
    double mean = 0.0, spread = 0.0;
    for (const auto& batch : batchMeans) mean += batch[k] / kBatches;
    for (const auto& batch : batchMeans) spread += (batch[k] - mean) * (batch[k] - mean);
    const double standardError = std::sqrt(spread / (kBatches - 1) / kBatches);
    largest = std::fmax(largest, std::fabs(mean - truths[k]) / standardError);
  }
  return largest;
}

// Fifteen statistics: a correct step stays below 4.5 standard errors on
// every one (a fixed seed, so the outcome is fixed too).
constexpr double kPassing = 4.5;

TEST(SvDrawGeweke, TheStepKeepsThePrior) {
  EXPECT_LT(largestStandardisedGap(moduleStep, 10, 1), kPassing);
  EXPECT_LT(largestStandardisedGap(moduleStep, 7, 2), kPassing);
}

TEST(SvDrawGeweke, WrongStepsFail) {
  struct Wrong {
    const char* name;
    StepFault fault;
    int components;
  };
  const Wrong wrongs[] = {
      {"unnormalised cumulative sum", StepFault::UnnormalisedCumulative, 10},
      {"cumulative sum in the reverse order", StepFault::ReversedCumulative, 10},
      {"7-component means unshifted", StepFault::UnshiftedMeans, 7},
      {"means not subtracted", StepFault::MeansNotSubtracted, 10},
  };
  for (const Wrong& wrong : wrongs) {
    SCOPED_TRACE(wrong.name);
    EXPECT_GT(largestStandardisedGap(faultyStep(wrong.fault), wrong.components, 3), kPassing);
  }
  // The harness itself: the reference without a fault passes.
  EXPECT_LT(largestStandardisedGap(faultyStep(StepFault::None), 10, 4), kPassing);
}

}  // namespace
