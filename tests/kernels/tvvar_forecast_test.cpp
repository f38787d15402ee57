// The forecast kernel through its native entry: the path against a plain
// loop over the stacked history written here (the same order of
// operations, so the same bits), zero shocks against the deterministic
// recursion, shapes of the empty cases and the errors of c, Ylast and U.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "fixtures/records.h"
#include "mexhost.h"
#include "support/expect_error.h"
#include "support/same_bits.h"
#include "tvvar/tvvar_forecast.h"

namespace {

using testing_support::captureError;
using testing_support::expectSameBits;
using testing_support::InputRecord;
using testing_support::OutputRecord;

// Arrays are column-major. Step h owns one n x (n p) block of A and one column each of c and U, so
// these must agree on H.
struct Problem {
  int32_T n, p, H;
  std::vector<double> A;      // n x (n p) x H
  std::vector<double> c;      // n x H, or empty
  std::vector<double> Ylast;  // n x p
  std::vector<double> U;      // n x H
};

std::vector<double> uniformValues(size_t count, double scale, std::mt19937& generator) {
  std::uniform_real_distribution<double> uniform(-scale, scale);
  std::vector<double> values(count);
  for (double& value : values) value = uniform(generator);
  return values;
}

Problem randomProblem(int32_T n, int32_T p, int32_T H, bool intercepts, unsigned seed) {
  std::mt19937 generator(seed);
  const size_t steps = size_t(n) * H;
  // Braced initializers run left to right, so A, Ylast and U are drawn from the one generator in
  // that order. The intercepts come last, so a given seed yields the same other three with or
  // without them.
  Problem problem{n, p, H, uniformValues(size_t(n) * n * p * H, 0.4, generator), {},
                  uniformValues(size_t(n) * p, 2.0, generator),
                  uniformValues(steps, 1.0, generator)};
  if (intercepts) problem.c = uniformValues(steps, 0.5, generator);
  return problem;
}

struct Path {
  std::vector<int32_T> extents;
  std::vector<double> values;
};

Path forecast(const Problem& q) {
  const InputRecord A(q.A, {q.n, q.n * q.p, q.H});
  const InputRecord c = q.c.empty() ? InputRecord::matrix({}, 0, 0)
                                    : InputRecord::matrix(q.c, q.n, q.H);
  const InputRecord Ylast = InputRecord::matrix(q.Ylast, q.n, q.p);
  const InputRecord U = InputRecord::matrix(q.U, q.n, q.H);
  OutputRecord Y;
  // Taken once the inputs and Y exist, so their own allocations cancel out. The check after the
  // call allows one more if Y has storage and none if its data is null.
  const int64_t live = mexhostLiveAllocations();
  const CallFrame root{nullptr, nullptr, nullptr};
  tvvar_forecast(&root, A.get(), q.p, c.get(), Ylast.get(), U.get(), Y.get());
  EXPECT_EQ(live + (Y.get()->data != nullptr ? 1 : 0), mexhostLiveAllocations());
  return {{Y.rows(), Y.columns()}, Y.values()};
}

// y_{T+h} = c_h + [A_1 ... A_p] [y_{T+h-1}; ...; y_{T+h-p}] + u_h, one
// element at a time over a history that starts with Ylast; `shocks`
// false leaves out the last term.
std::vector<double> plainPath(const Problem& q, bool shocks) {
  const int32_T n = q.n;
  std::vector<double> history = q.Ylast;  // columns y_{T-p+1} ... y_{T+h-1}
  for (int32_T h = 0; h < q.H; ++h) {
    std::vector<double> y(static_cast<size_t>(n));
    for (int32_T r = 0; r < n; ++r) {
      // Floating-point addition depends on order: intercept first, then the columns of A from left
      // to right, then the shock. Another order can change the last bit and fail the comparison.
      double sum = q.c.empty() ? 0.0 : q.c[size_t(r + n * h)];
      for (int32_T col = 0; col < n * q.p; ++col) {
        // Column col of A multiplies variable k of lag j + 1: with n = 3, col = 4 gives j = 1 and
        // k = 1, the second variable two steps back.
        const int32_T j = col / n;
        const int32_T k = col % n;
        // Lags count back from the end of history, where the newest column lies. With n = 1 and
        // Ylast = {1, 2}, the first step reads 2 for j = 0 and 1 for j = 1.
        const double lagged = history[history.size() - size_t(n) * (j + 1) + size_t(k)];
        sum += q.A[size_t(r + n * col + int64_t(n) * n * q.p * h)] * lagged;
      }
      if (shocks) sum += q.U[size_t(r + n * h)];
      y[size_t(r)] = sum;
    }
    // Appended once all its rows are done, so every row of a step reads the same earlier columns;
    // the next step then finds this column as its first lag.
    history.insert(history.end(), y.begin(), y.end());
  }
  return std::vector<double>(history.begin() + long(n) * q.p, history.end());
}

TEST(TvvarForecast, MatchesThePlainLoopBitForBit) {
  struct Case {
    int32_T n, p, H;
    bool intercepts;
  };
  // With p = 5 and H = 3 the oldest lag comes from Ylast at every step. In the other cases H
  // exceeds p, so the later steps rest on forecasts alone.
  for (const Case& c : {Case{1, 1, 6, false}, Case{1, 4, 9, true}, Case{3, 2, 12, true},
                        Case{4, 5, 3, false}, Case{8, 3, 7, true}}) {
    const Problem q = randomProblem(c.n, c.p, c.H, c.intercepts, unsigned(c.n * 7 + c.p));
    const Path got = forecast(q);
    EXPECT_EQ((std::vector<int32_T>{c.n, c.H}), got.extents);
    expectSameBits(plainPath(q, true), got.values,
                   "n = " + std::to_string(c.n) + ", p = " + std::to_string(c.p));
  }
}

TEST(TvvarForecast, ZeroShocksGiveTheDeterministicPath) {
  Problem q = randomProblem(3, 2, 10, true, 4);
  std::fill(q.U.begin(), q.U.end(), 0.0);
  // plainPath skips the shock term here, so equal bits show that shocks of zero leave the kernel's
  // sums unchanged.
  expectSameBits(plainPath(q, false), forecast(q).values);
  // An intercept of zeros is no intercept.
  Problem none = q;
  none.c.clear();
  Problem zeros = q;
  std::fill(zeros.c.begin(), zeros.c.end(), 0.0);
  expectSameBits(forecast(none).values, forecast(zeros).values);
}

TEST(TvvarForecast, WorkedExample) {
  // y_t = 0.5 y_{t-1} + 0.2 y_{t-2} + 1 + u_t from y_{T-1} = 1, y_T = 2.
  const Problem q{1, 2, 2, {0.5, 0.2, 0.5, 0.2}, {1, 1}, {1, 2}, {0.25, -0.5}};
  expectSameBits({2.45, 2.125}, forecast(q).values);  // 1 + 1 + 0.2 + 0.25, 1 + 1.225 + 0.4 - 0.5
}

TEST(TvvarForecast, EmptyShapes) {
  struct Case {
    int32_T n, p, H;
  };
  for (const Case& c : {Case{3, 2, 0}, Case{1, 3, 0}}) {
    const Path got = forecast(randomProblem(c.n, c.p, c.H, false, 1));
    EXPECT_EQ((std::vector<int32_T>{c.n, 0}), got.extents);
  }
}

TEST(TvvarForecast, BadShapesEndTheCall) {
  struct Case {
    std::vector<int32_T> c, Ylast, U;
    const char* firstLine;
  };
  // Each row breaks one input and keeps the others valid, with {0, 0} for no intercepts. Messages
  // are matched by their beginning, so a row may stop early.
  const Case cases[] = {
      {{2, 4}, {2, 2}, {2, 3},
       "c is 2-by-4, not 2-by-3: the intercepts are n-by-H, one column per step, with n = "
       "size(A, 1) = 2 and H = 3 steps (the periods of A); c = [] means none."},
      {{1, 3}, {2, 2}, {2, 3}, "c is 1-by-3, not 2-by-3: "},
      {{0, 0}, {2, 1}, {2, 3},
       "Ylast is 2-by-1, not 2-by-2: the last observed values are n-by-p, oldest first, with n "
       "= size(A, 1) = 2 and p = 2."},
      {{0, 0}, {2, 2}, {3, 2},
       "U is 3-by-2, not 2-by-3: the shocks are n-by-H, one column per step, with n = size(A, "
       "1) = 2 and H = 3 steps (the periods of A)."},
  };
  const InputRecord A(std::vector<double>(24, 0.1), {2, 4, 3});
  for (const Case& k : cases) {
    auto record = [](const std::vector<int32_T>& extents) {
      return InputRecord(std::vector<double>(size_t(extents[0]) * size_t(extents[1]), 1.0),
                         extents);
    };
    const InputRecord c = record(k.c);
    const InputRecord Ylast = record(k.Ylast);
    const InputRecord U = record(k.U);
    const int64_t live = mexhostLiveAllocations();
    const RuntimeError error = captureError([&] {
      OutputRecord Y;
      const CallFrame root{nullptr, nullptr, nullptr};
      tvvar_forecast(&root, A.get(), 2, c.get(), Ylast.get(), U.get(), Y.get());
    });
    EXPECT_EQ(live, mexhostLiveAllocations());
    EXPECT_STREQ("EMLRT:runTime:SizeMismatch", error.identifier);
    EXPECT_STREQ("tvvar_forecast", error.site.function);
    EXPECT_STREQ("tvvar/tvvar_forecast.cpp", error.site.path);
    // rfind from position 0 can match only at the start, so it returns 0 exactly when the message
    // begins with firstLine.
    EXPECT_EQ(0, std::string(error.message).rfind(k.firstLine, 0)) << error.message;
  }
}

}  // namespace
