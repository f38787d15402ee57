// The draw of the state path proven by its distribution:
// - the mean and covariance of many paths drawn from one filter equal the
//   exact smoothed moments from dense Gaussian conditioning;
// - a successive-conditional simulator in the manner of Geweke (2004),
//   alternating a draw of the data given the path with a draw of the path
//   given the data, reproduces the prior moments of the path; the same
//   simulator with a backward draw that leaves out the -G_t P_t term of the
//   conditional covariance fails, which shows the test has power.
// Fixed seeds; tolerances of 5 Monte Carlo standard errors (batch means for
// the autocorrelated simulator).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "statespace/state_space.h"
#include "support/state_space_cases.h"

namespace {

using testing_support::Matrix;
using testing_support::modelOf;
using testing_support::StateSpaceCase;

constexpr double kStandardErrors = 5.0;

// A small model: two coefficients, two observations a date, four dates,
// one element missing.
StateSpaceCase smallModel() {
  StateSpaceCase c = testing_support::randomCase(2, 2, 4, 2024u);
  c.Sigma = {0.6, 0.1, 0.1, 0.4};
  c.Q = {0.2, 0.05, 0.05, 0.1};
  c.P0 = {1.0, 0.3, 0.3, 0.8};
  c.b0 = {0.5, -0.3};
  c.Y[1 + 2 * 2] = std::nan("");
  return c;
}

// Draws into `B` with the standard normals of `generator`; `work` sized
// for the model. `wrongStep` replaces the backward factors by lower factors
// of P_t itself: the draw without the -G_t P_t term.
class PathSampler {
 public:
  PathSampler(const StateSpaceCase& c, bool wrongStep)
      : c_(c), block_(size_t(pathWorkLength(c.n, c.k, c.T))),
        work_(openPathWork(block_.data(), c.k, c.T)), wrongStep_(wrongStep),
        Z_(size_t(c.k) * c.T) {}

  // Filter and factors for the current Y.
  void prepare() {
    const StateSpaceModel model = modelOf(c_);
    double loglik = 0.0;
    ASSERT_EQ(StateSpaceFault::None, filterStates(model, work_, &loglik).fault);
    const size_t square = size_t(c_.k) * c_.k;
    Matrix filtered(work_.factors, work_.factors + square * c_.T);
    ASSERT_EQ(StateSpaceFault::None, smoothingFactors(model, work_).fault);
    if (!wrongStep_) return;
    for (int t = 0; t + 1 < c_.T; ++t) {
      const Matrix P(filtered.begin() + long(square * t), filtered.begin() + long(square * (t + 1)));
      const Matrix L = testing_support::cholesky(P, c_.k);
      std::copy(L.begin(), L.end(), work_.factors + square * t);
    }
  }

  void draw(std::mt19937_64& generator, Matrix& B) {
    for (double& z : Z_) z = normal_(generator);
    samplePath(modelOf(c_), work_, Z_.data(), B.data());
  }

  StateSpaceCase& model() { return c_; }

 private:
  StateSpaceCase c_;
  std::vector<real_T> block_;
  PathWork work_;
  bool wrongStep_;
  Matrix Z_;
  std::normal_distribution<double> normal_{0.0, 1.0};
};

// The first and second moments of kT-vectors: E[x_i] and E[x_i x_j].
struct MomentSums {
  explicit MomentSums(int size) : size(size), sums(size_t(size + size * size), 0.0) {}
  void add(const Matrix& x) {
    for (int i = 0; i < size; ++i) {
      sums[size_t(i)] += x[size_t(i)];
      for (int j = 0; j < size; ++j) sums[size_t(size + i + size * j)] += x[size_t(i)] * x[size_t(j)];
    }
  }
  int size;
  Matrix sums;
};

// The exact moments in the same layout: the mean, then the second moments
// cov + mean mean'.
Matrix exactMoments(const Matrix& mean, const Matrix& cov) {
  const int N = int(mean.size());
  Matrix out(size_t(N + N * N));
  for (int i = 0; i < N; ++i) {
    out[size_t(i)] = mean[size_t(i)];
    for (int j = 0; j < N; ++j) {
      out[size_t(N + i + N * j)] = cov[size_t(i + N * j)] + mean[size_t(i)] * mean[size_t(j)];
    }
  }
  return out;
}

// The moments whose estimate is more than kStandardErrors from the exact
// value, from `batches` batch means of `batchSize` draws each.
int momentsOutside(const std::function<void(Matrix&)>& next, int N, int batches, int batchSize,
                   const Matrix& exact) {
  const size_t count = size_t(N + N * N);
  Matrix sum(count, 0.0), sumOfSquares(count, 0.0), x(static_cast<size_t>(N));
  for (int b = 0; b < batches; ++b) {
    MomentSums batch(N);
    for (int d = 0; d < batchSize; ++d) {
      next(x);
      batch.add(x);
    }
    for (size_t m = 0; m < count; ++m) {
      const double mean = batch.sums[m] / batchSize;
      sum[m] += mean;
      sumOfSquares[m] += mean * mean;
    }
  }
  int outside = 0;
  for (size_t m = 0; m < count; ++m) {
    const double mean = sum[m] / batches;
    const double variance = (sumOfSquares[m] / batches - mean * mean) * batches / (batches - 1);
    const double standardError = std::sqrt(variance / batches);
    if (std::fabs(mean - exact[m]) > kStandardErrors * standardError) ++outside;
  }
  return outside;
}

TEST(StateSpaceDistribution, DrawsHaveTheExactSmoothedMoments) {
  const StateSpaceCase c = smallModel();
  Matrix mean, cov;
  testing_support::denseMoments(c, mean, cov);
  const Matrix exact = exactMoments(mean, cov);
  for (bool wrong : {false, true}) {
    PathSampler sampler(c, wrong);
    sampler.prepare();
    std::mt19937_64 generator(7);
    const int N = c.k * c.T;
    const int outside = momentsOutside([&](Matrix& B) { sampler.draw(generator, B); }, N, 100,
                                       400, exact);
    if (wrong) {
      EXPECT_GT(outside, 0) << "the draw without -G_t P_t went unnoticed";
    } else {
      EXPECT_EQ(0, outside) << "moments beyond " << kStandardErrors << " standard errors";
    }
  }
}

// Geweke's successive-conditional simulator: y | beta from the observation
// equation, beta | y from the sampler; the path's marginal is its prior.
int gewekeMomentsOutside(bool wrongStep) {
  StateSpaceCase c = smallModel();
  for (double& y : c.Y) y = 0.0;  // every element observed
  Matrix priorMean, priorCov;
  testing_support::stackedPrior(c, priorMean, priorCov);
  const Matrix exact = exactMoments(priorMean, priorCov);
  const Matrix sigmaFactor = testing_support::cholesky(c.Sigma, c.n);

  PathSampler sampler(c, wrongStep);
  std::mt19937_64 generator(wrongStep ? 11 : 13);
  std::normal_distribution<double> normal(0.0, 1.0);
  const int N = c.k * c.T;
  // The chain starts at a draw from the prior.
  const Matrix priorFactor = testing_support::cholesky(priorCov, N);
  Matrix beta(priorMean), z(static_cast<size_t>(N));
  for (double& value : z) value = normal(generator);
  const Matrix shift = testing_support::multiply(priorFactor, z, N, N, 1);
  for (int i = 0; i < N; ++i) beta[size_t(i)] += shift[size_t(i)];

  auto step = [&](Matrix& x) {
    StateSpaceCase& m = sampler.model();
    for (int t = 0; t < m.T; ++t) {
      Matrix e(size_t(m.n));
      for (double& value : e) value = normal(generator);
      const Matrix noise = testing_support::multiply(sigmaFactor, e, m.n, m.n, 1);
      for (int i = 0; i < m.n; ++i) {
        double sum = noise[size_t(i)];
        for (int j = 0; j < m.k; ++j) sum += m.x(i, j, t) * beta[size_t(j + m.k * t)];
        m.Y[size_t(i + m.n * t)] = sum;
      }
    }
    sampler.prepare();
    sampler.draw(generator, beta);
    x = beta;
  };
  return momentsOutside(step, N, 200, 500, exact);
}

TEST(StateSpaceDistribution, TheSuccessiveConditionalSimulatorKeepsThePrior) {
  EXPECT_EQ(0, gewekeMomentsOutside(false));
  EXPECT_GT(gewekeMomentsOutside(true), 0) << "the simulator missed the wrong backward draw";
}

}  // namespace
