// The state-space steps (statespace/state_space.h) as another module calls
// them: the path against the textbook recursion with explicit inverses,
// the log-likelihood against the dense density of the stacked
// observations, the strided forms (one X for every date, a diagonal
// Sigma_t per date) against the full ones, and the faults.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "statespace/state_space.h"
#include "support/state_space_cases.h"

namespace {

using testing_support::Matrix;
using testing_support::modelOf;
using testing_support::randomCase;
using testing_support::StateSpaceCase;

struct Draw {
  StateSpaceStatus status;
  Matrix B;
  double loglik;
};

Draw drawOf(const StateSpaceModel& model, const Matrix& Z) {
  std::vector<real_T> block(size_t(pathWorkLength(model.n, model.k, model.T)));
  const PathWork work = openPathWork(block.data(), model.k, model.T);
  Draw draw{{}, Matrix(size_t(model.k) * model.T), 0.0};
  draw.status = drawStatePath(model, work, Z.data(), draw.B.data(), &draw.loglik);
  return draw;
}

void expectClose(const Matrix& actual, const Matrix& expected, double relative) {
  ASSERT_EQ(actual.size(), expected.size());
  double scale = 0.0;
  for (double value : expected) scale = std::max(scale, std::fabs(value));
  for (size_t e = 0; e < actual.size(); ++e) {
    EXPECT_NEAR(actual[e], expected[e], relative * scale) << "element " << e;
  }
}

struct Shape {
  int n, k, T;
  bool perDate;
};

TEST(StateSpaceSteps, PathAndLogLikelihoodMatchTheFormulaAndTheDenseDensity) {
  const Shape shapes[] = {{1, 1, 1, false}, {1, 1, 12, false}, {3, 1, 6, true},
                          {1, 4, 7, true},  {2, 3, 1, false},  {3, 7, 9, false},
                          {3, 7, 9, true},  {4, 2, 15, true}};
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(testing::Message() << shape.n << " x " << shape.k << " x " << shape.T
                                    << (shape.perDate ? " per-date Sigma" : ""));
    const StateSpaceCase c = randomCase(shape.n, shape.k, shape.T, 7u + shape.n * 31u + shape.T,
                                        shape.perDate);
    const Draw draw = drawOf(modelOf(c), c.Z);
    ASSERT_EQ(draw.status.fault, StateSpaceFault::None);
    expectClose(draw.B, testing_support::referenceDraw(c), 1e-10);
    const double dense = testing_support::denseLogLikelihood(c);
    EXPECT_NEAR(draw.loglik, dense, 1e-10 * std::fabs(dense));
  }
}

TEST(StateSpaceSteps, MissingObservationsEqualDroppingThoseRows) {
  StateSpaceCase c = randomCase(3, 4, 6, 99u, true);
  const double nan = std::nan("");
  c.Y[1 + 3 * 0] = nan;                                 // one row at date 1
  c.Y[0 + 3 * 2] = c.Y[2 + 3 * 2] = nan;                // two rows at date 3
  c.Y[0 + 3 * 4] = c.Y[1 + 3 * 4] = c.Y[2 + 3 * 4] = nan;  // none at date 5
  const Draw draw = drawOf(modelOf(c), c.Z);
  ASSERT_EQ(draw.status.fault, StateSpaceFault::None);
  expectClose(draw.B, testing_support::referenceDraw(c), 1e-10);
  EXPECT_NEAR(draw.loglik, testing_support::denseLogLikelihood(c), 1e-10 * std::fabs(draw.loglik));

  // What the missing rows hold in X and Sigma is never read.
  StateSpaceCase changed = c;
  for (int j = 0; j < 4; ++j) changed.X[1 + 3 * j + 12 * 0] = 1e300;
  for (int i = 0; i < 3; ++i) {
    changed.Sigma[0 + 3 * i + 9 * 2] = changed.Sigma[i + 3 * 0 + 9 * 2] = -7.0;
    changed.Sigma[i + 3 * i + 9 * 4] = 0.0;
  }
  changed.Sigma[1 + 3 * 1 + 9 * 2] = c.Sigma[1 + 3 * 1 + 9 * 2];
  const Draw same = drawOf(modelOf(changed), c.Z);
  EXPECT_EQ(same.B, draw.B);
  EXPECT_EQ(same.loglik, draw.loglik);
}

TEST(StateSpaceSteps, SharedXAndDiagonalSigmaReadAsTheFullArrays) {
  StateSpaceCase c = randomCase(3, 3, 8, 21u, true);
  Matrix identity(9, 0.0), variances(3 * 8);
  for (int i = 0; i < 3; ++i) identity[i + 3 * i] = 1.0;
  for (int t = 0; t < 8; ++t) {
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
        c.X[i + 3 * j + 9 * t] = identity[i + 3 * j];
        if (i != j) c.Sigma[i + 3 * j + 9 * t] = 0.0;
      }
      variances[i + 3 * t] = c.Sigma[i + 3 * i + 9 * t];
    }
  }
  const Draw full = drawOf(modelOf(c), c.Z);
  StateSpaceModel strided = modelOf(c);
  strided.X = identity.data();
  strided.xStride = 0;
  strided.Sigma = variances.data();
  strided.sigmaStride = 3;
  strided.sigmaDiagonal = true;
  const Draw compact = drawOf(strided, c.Z);
  ASSERT_EQ(full.status.fault, StateSpaceFault::None);
  ASSERT_EQ(compact.status.fault, StateSpaceFault::None);
  EXPECT_EQ(compact.B, full.B);
  EXPECT_EQ(compact.loglik, full.loglik);
}

// A singular conditional covariance: with Sigma -> 0 and X = I the state
// is known at every date, so P_t - G_t P_t is zero up to rounding, and the
// draw is the data whatever Z says.
TEST(StateSpaceSteps, ASingularConditionalCovarianceIsForgiven) {
  StateSpaceCase c = randomCase(2, 2, 5, 3u);
  c.X.assign(2 * 2 * 5, 0.0);
  for (int t = 0; t < 5; ++t) c.X[0 + 2 * 0 + 4 * t] = c.X[1 + 2 * 1 + 4 * t] = 1.0;
  c.Sigma = {1e-30, 0.0, 0.0, 1e-30};
  const Draw draw = drawOf(modelOf(c), c.Z);
  ASSERT_EQ(draw.status.fault, StateSpaceFault::None);
  expectClose(draw.B, c.Y, 1e-12);
}

TEST(StateSpaceSteps, AnIndefinitePredictionCovarianceIsAFaultAtItsDate) {
  StateSpaceCase c = randomCase(2, 2, 4, 8u, true);
  // Date 3's Sigma so negative that F_3 cannot be positive definite.
  c.Sigma[0 + 4 * 2] = c.Sigma[3 + 4 * 2] = -1e6;
  const Draw draw = drawOf(modelOf(c), c.Z);
  EXPECT_EQ(draw.status.fault, StateSpaceFault::PredictionCovariance);
  EXPECT_EQ(draw.status.date, 3);
}

}  // namespace
