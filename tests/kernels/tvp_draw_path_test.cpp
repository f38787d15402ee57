// The coefficient path's kernel through its native entry: the draw and
// loglik against the formula and the dense density (per-date Sigma,
// missing observations, T = 1, n = 1, k = 1, no date), the stability
// truncation with slices whose first ones are explosive, the verdict
// against tvvar_stable's, and the errors by identifier, site and date.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "fixtures/records.h"
#include "mexhost.h"
#include "statespace/tvp_draw_path.h"
#include "support/expect_error.h"
#include "support/state_space_cases.h"
#include "tvvar/tvvar_stable.h"

namespace {

using testing_support::captureError;
using testing_support::InputRecord;
using testing_support::Matrix;
using testing_support::OutputRecord;
using testing_support::randomCase;
using testing_support::StateSpaceCase;

struct Result {
  std::vector<int32_T> extents;
  Matrix B;
  double loglik, accepted, tries;
};

// Z's slices: its length over k T.
int32_T slicesOf(const StateSpaceCase& c) {
  const size_t slice = size_t(c.k) * c.T;
  return slice == 0 ? 1 : int32_T(c.Z.size() / slice);
}

Result draw(const StateSpaceCase& c, double p = 0, double bound = 1) {
  const InputRecord Y = InputRecord::matrix(c.Y, c.n, c.T);
  const InputRecord X(c.X, {c.n, c.k, c.T});
  const InputRecord Sigma(c.Sigma, {c.n, c.n, c.perDateSigma() ? c.T : 1});
  const InputRecord Q = InputRecord::matrix(c.Q, c.k, c.k);
  const InputRecord b0 = InputRecord::column(c.b0);
  const InputRecord P0 = InputRecord::matrix(c.P0, c.k, c.k);
  const InputRecord Z(c.Z, {c.k, c.T, slicesOf(c)});
  OutputRecord B;
  Result result{};
  const int64_t live = mexhostLiveAllocations();
  const CallFrame root{nullptr, nullptr, nullptr};
  tvp_draw_path(&root, Y.get(), X.get(), Sigma.get(), Q.get(), b0.get(), P0.get(), Z.get(), p,
                bound, B.get(), &result.loglik, &result.accepted, &result.tries);
  EXPECT_EQ(live + (B.get()->data != nullptr ? 1 : 0), mexhostLiveAllocations());
  result.extents = {B.rows(), B.columns()};
  result.B = B.values();
  return result;
}

double largest(const Matrix& values) {
  double scale = 0.0;
  for (double value : values) scale = std::max(scale, std::fabs(value));
  return scale;
}

void expectDraw(const StateSpaceCase& c, const Result& got, int slice = 0) {
  const Matrix expected = testing_support::referenceDraw(c, slice);
  ASSERT_EQ(got.B.size(), expected.size());
  const double tolerance = 1e-10 * largest(expected);
  for (size_t e = 0; e < expected.size(); ++e) EXPECT_NEAR(got.B[e], expected[e], tolerance) << e;
}

TEST(TvpDrawPath, DrawsTheFormulasPathWithTheDenseLogLikelihood) {
  struct Shape {
    int n, k, T;
    bool perDate;
    bool missing;
  };
  const Shape shapes[] = {{1, 1, 1, false, false}, {1, 1, 30, false, true},
                          {2, 3, 1, true, false},  {1, 5, 8, true, true},
                          {4, 1, 6, true, true},   {3, 7, 10, false, true}};
  for (const Shape& s : shapes) {
    SCOPED_TRACE(testing::Message() << s.n << " x " << s.k << " x " << s.T);
    StateSpaceCase c = randomCase(s.n, s.k, s.T, unsigned(11 * s.n + 3 * s.k + s.T), s.perDate);
    if (s.missing) {
      c.Y[0] = std::nan("");                                          // row 1 at date 1
      for (int i = 0; i < s.n && s.T > 2; ++i) c.Y[i + s.n * 2] = std::nan("");  // all of date 3
    }
    const Result got = draw(c);
    EXPECT_EQ((std::vector<int32_T>{s.k, s.T}), got.extents);
    expectDraw(c, got);
    const double dense = testing_support::denseLogLikelihood(c);
    EXPECT_NEAR(got.loglik, dense, 1e-10 * std::fabs(dense));
    EXPECT_EQ(1.0, got.accepted);
    EXPECT_EQ(1.0, got.tries);
  }
}

TEST(TvpDrawPath, NoDateGivesAnEmptyPath) {
  const StateSpaceCase c = randomCase(2, 3, 0, 1u);
  const Result got = draw(c);
  EXPECT_EQ((std::vector<int32_T>{3, 0}), got.extents);
  EXPECT_EQ(0.0, got.loglik);
}

// A VAR(1) in one variable, k = 2 (c, a_1), near a_1 = 0.9 with little
// uncertainty; slices 1 and 2 push a_1 above 1 at one date, slice 3 is 0.
StateSpaceCase truncationCase() {
  StateSpaceCase c = randomCase(1, 2, 5, 17u, false, 3);
  c.b0 = {0.0, 0.9};
  c.P0 = {1e-4, 0, 0, 1e-4};
  c.Q = {1e-6, 0, 0, 1e-6};
  for (int t = 0; t < 5; ++t) {
    c.X[0 + 1 * 0 + 2 * t] = 1.0;
    c.X[0 + 1 * 1 + 2 * t] = t == 0 ? 0.0 : c.Y[t - 1];
  }
  std::fill(c.Z.begin(), c.Z.end(), 0.0);
  c.Z[1 + 2 * 3] = 2000.0;           // slice 1, a_1 at date 4
  c.Z[10 + 1 + 2 * 0] = 2000.0;      // slice 2, a_1 at date 1
  return c;
}

// tvvar_stable's verdict on the path B of a VAR(1) in one variable.
double stableVerdict(const Matrix& B, int32_T T, double bound) {
  std::vector<double> lags(static_cast<size_t>(T));
  for (int32_T t = 0; t < T; ++t) lags[size_t(t)] = B[size_t(1 + 2 * t)];
  const InputRecord A(lags, {1, 1, T});
  double ok = 0, first = 0;
  const CallFrame root{nullptr, nullptr, nullptr};
  tvvar_stable(&root, A.get(), 1, bound, &ok, &first);
  return ok;
}

TEST(TvpDrawPath, TheTruncationRedrawsUntilAStablePath) {
  const StateSpaceCase c = truncationCase();
  for (int slice = 0; slice < 3; ++slice) {
    EXPECT_EQ(slice == 2 ? 1.0 : 0.0, stableVerdict(testing_support::referenceDraw(c, slice), 5, 1))
        << "slice " << slice + 1;
  }
  const Result kept = draw(c, 1);
  EXPECT_EQ(1.0, kept.accepted);
  EXPECT_EQ(3.0, kept.tries);
  expectDraw(c, kept, 2);

  // Only the two explosive slices: the last one's draw, not accepted.
  StateSpaceCase two = c;
  two.Z.resize(2 * 5 * 2);
  const Result none = draw(two, 1);
  EXPECT_EQ(0.0, none.accepted);
  EXPECT_EQ(2.0, none.tries);
  expectDraw(two, none, 1);

  // A bound below a_1 = 0.9 fails slice 3 too, as tvvar_stable says.
  const Result tight = draw(c, 1, 0.5);
  EXPECT_EQ(0.0, stableVerdict(tight.B, 5, 0.5));
  EXPECT_EQ(0.0, tight.accepted);
  EXPECT_EQ(3.0, tight.tries);
  EXPECT_EQ(kept.loglik, tight.loglik);
}

struct BadCase {
  const char* what;
  void (*spoil)(StateSpaceCase&);
  double p;
  const char* identifier;
  const char* function;
  const char* firstLine;
};

TEST(TvpDrawPath, BadArgumentsEndTheCallInTheCallersTerms) {
  const BadCase cases[] = {
      {"per-date Sigma not positive definite at date 3",
       [](StateSpaceCase& c) { c.Sigma[2 * 4 + 0] = -1.0; }, 0, "tvp:NotPositiveDefinite",
       "checkCovariances", "Sigma(:, :, 3), the covariance of date 3, is not positive definite"},
      {"Q not symmetric", [](StateSpaceCase& c) { c.Q[1] += 0.01; }, 0, "tvp:NotSymmetric",
       "checkCovariances", "Q is not symmetric"},
      {"NaN in P0", [](StateSpaceCase& c) { c.P0[3] = std::nan(""); }, 0, "tvp:NonFiniteInput",
       "readPathShape", "P0 holds Inf or NaN"},
      {"Inf in Y", [](StateSpaceCase& c) { c.Y[5] = -HUGE_VAL; }, 0, "tvp:NonFiniteInput",
       "readPathShape", "Y holds Inf: a missing observation is NaN"},
      {"k not a VAR's", [](StateSpaceCase&) {}, 1, "tvp:InvalidLayout", "tvp_draw_path",
       "b0 has 2 rows, but a VAR with n = size(Y, 1) = 2 variables and p = 1 lags has k = "
       "n*(1 + n*p) = 6"},
      {"p negative", [](StateSpaceCase&) {}, -2, "tvp:InvalidLagOrder", "tvp_draw_path",
       "p = -2 must be a whole number of at least 0"},
      {"Z of two slices without p", [](StateSpaceCase& c) { c.Z.resize(c.Z.size() * 2, 0.0); },
       0, "EMLRT:runTime:SizeMismatch", "readPathShape", "Z is 2-by-4-by-2, not 2-by-4-by-1"},
  };
  for (const BadCase& bad : cases) {
    SCOPED_TRACE(bad.what);
    StateSpaceCase c = randomCase(2, 2, 4, 5u, true);
    bad.spoil(c);
    const int64_t live = mexhostLiveAllocations();
    const RuntimeError error = captureError([&] { draw(c, bad.p); });
    EXPECT_EQ(live, mexhostLiveAllocations());
    EXPECT_STREQ(bad.identifier, error.identifier);
    EXPECT_STREQ(bad.function, error.site.function);
    EXPECT_EQ(0u, std::string(error.message).rfind(bad.firstLine, 0)) << error.message;
  }
}

// Two equal rows of X_t and a Sigma_t far below P_{t|t-1}: F_t = X_t P X_t'
// + Sigma_t is positive definite exactly, but singular once rounded, so
// the filter's factor fails at the first date and the error names it.
TEST(TvpDrawPath, ACovarianceLeftIndefiniteByRoundingNamesItsDate) {
  StateSpaceCase c = randomCase(2, 1, 3, 9u);
  c.X = {1, 1, 1, 1, 1, 1};
  c.Sigma = {1e-300, 0, 0, 1e-300};
  c.P0 = {1e10};
  const RuntimeError error = captureError([&] { draw(c); });
  EXPECT_STREQ("tvp:IndefiniteCovariance", error.identifier);
  EXPECT_EQ(0u, std::string(error.message).rfind("At date 1 the covariance of the prediction "
                                                  "errors", 0))
      << error.message;
}

}  // namespace
