// The volatility step written plainly from its definition, for the tests
// of sv_draw: the mixture tables typed again from their sources, the
// indicators from the normalised cumulative probabilities with the C
// library's exp and log, and the path from the textbook recursion of
// fixtures/state_space_reference.h. `fault` makes it one of the wrong steps
// a joint-distribution test must reject.
#pragma once

#include <cmath>
#include <vector>

#include "fixtures/state_space_reference.h"

namespace testing_support {

struct ReferenceMixture {
  std::vector<double> q, m, v2;
};

// components 10 or 7; `shiftSeven` false keeps the 7-component table's
// published means, which are those of log(chi^2_1) + 1.2704.
inline ReferenceMixture referenceMixture(int components, bool shiftSeven = true) {
  if (components == 10) {
    return {{0.00609, 0.04775, 0.13057, 0.20674, 0.22715, 0.18842, 0.12047, 0.05591, 0.01575,
             0.00115},
            {1.92677, 1.34744, 0.73504, 0.02266, -0.85173, -1.97278, -3.46788, -5.55246,
             -8.68384, -14.65},
            {0.11265, 0.17788, 0.26768, 0.40611, 0.62699, 0.98583, 1.57469, 2.54498, 4.16591,
             7.33342}};
  }
  ReferenceMixture seven{{0.00730, 0.10556, 0.00002, 0.04395, 0.34001, 0.24566, 0.25750},
                         {-10.12999, -3.97281, -8.56686, 2.77786, 0.61942, 1.79518, -1.08819},
                         {5.79596, 2.61369, 5.17950, 0.16735, 0.64009, 0.34023, 1.26261}};
  if (shiftSeven) {
    for (double& mean : seven.m) mean -= 1.2704;
  }
  return seven;
}

// The wrong steps: the cumulative sum of the unnormalised probabilities;
// the cumulative sum taken from the last component while the indicator
// counts from the first; the 7-component means left unshifted; the means
// not subtracted from the observations of the path.
enum class StepFault {
  None,
  UnnormalisedCumulative,
  ReversedCumulative,
  UnshiftedMeans,
  MeansNotSubtracted
};

struct VolatilityStep {
  int n, T;
  Matrix E, h, W, h0, V0, U, Z;  // n x T, n x T, n x n, n, n x n, n x T, n x T
  double offset;
  int components;
};

// The indicators (1 .. components), n x T.
inline std::vector<int> referenceIndicators(const VolatilityStep& c,
                                            StepFault fault = StepFault::None) {
  const ReferenceMixture mix = referenceMixture(c.components, fault != StepFault::UnshiftedMeans);
  const double pi = 3.14159265358979323846;
  std::vector<int> s(c.E.size());
  for (size_t k = 0; k < c.E.size(); ++k) {
    const double x = std::log(c.E[k] * c.E[k] + c.offset) - c.h[k];
    std::vector<double> density(mix.q.size());
    double total = 0.0;
    for (size_t j = 0; j < mix.q.size(); ++j) {
      const double d = x - mix.m[j];
      density[j] = mix.q[j] * std::exp(-d * d / (2.0 * mix.v2[j])) / std::sqrt(2.0 * pi * mix.v2[j]);
      total += density[j];
    }
    if (fault == StepFault::UnnormalisedCumulative) total = 1.0;
    const size_t count = mix.q.size();
    double cumulative = 0.0;
    s[k] = int(count);
    for (size_t j = 0; j < count; ++j) {
      cumulative += density[fault == StepFault::ReversedCumulative ? count - 1 - j : j];
      if (cumulative / total >= c.U[k]) {
        s[k] = int(j) + 1;
        break;
      }
    }
  }
  return s;
}

// The path (n x T) given the indicators.
inline Matrix referenceVolatilityPath(const VolatilityStep& c, const std::vector<int>& s,
                                      StepFault fault = StepFault::None) {
  const ReferenceMixture mix = referenceMixture(c.components, fault != StepFault::UnshiftedMeans);
  const int n = c.n, T = c.T;
  StateSpaceCase model{n, n, T, Matrix(size_t(n) * T), Matrix(size_t(n) * n * T, 0.0),
                       Matrix(size_t(n) * n * T, 0.0), c.W, c.h0, c.V0, c.Z};
  for (int t = 0; t < T; ++t) {
    for (int i = 0; i < n; ++i) {
      const size_t k = i + size_t(n) * t;
      const int j = s[k] - 1;
      const double ystar = std::log(c.E[k] * c.E[k] + c.offset);
      model.Y[k] = fault == StepFault::MeansNotSubtracted ? ystar : ystar - mix.m[j];
      model.X[i + size_t(n) * i + size_t(n) * n * t] = 1.0;
      model.Sigma[i + size_t(n) * i + size_t(n) * n * t] = mix.v2[j];
    }
  }
  return referenceDraw(model);
}

}  // namespace testing_support
