#include "coefficients/tilmar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "fixtures/records.h"
#include "mexhost.h"
#include "support/expect_error.h"
#include "support/host_polls.h"
#include "support/same_bits.h"

namespace {

using testing_support::captureError;
using testing_support::ExpectedError;
using testing_support::InputRecord;
using testing_support::OutputRecord;
using testing_support::expectSameBits;

struct Result {
  OutputRecord Xbeta;
  OutputRecord B;
};

void run(const std::vector<double>& phivec, double s, Result& result) {
  InputRecord input = InputRecord::column(phivec);
  const CallFrame root{nullptr, nullptr, nullptr};
  tilmar(&root, input.get(), s, result.Xbeta.get(), result.B.get());
}

RuntimeError failure(const std::vector<double>& phivec, double s) {
  Result result;
  return captureError([&] { run(phivec, s, result); });
}

TEST(Tilmar, OnePeriodGivesItsFirstCoefficient) {
  Result r;
  run({0.7, -0.2, 0.1}, 3, r);
  expectSameBits({0.7}, r.Xbeta.values());
  expectSameBits({1.0}, r.B.values());
}

TEST(Tilmar, TwoPeriodsOfOrderOne) {
  Result r;
  run({0.5, 0.5}, 1, r);
  // Column-major: Xbeta = [0.25 0; 0.5 0.25], B = [1 0.5; 0 1].
  expectSameBits({0.25, 0.5, 0.0, 0.25}, r.Xbeta.values());
  expectSameBits({1.0, 0.0, 0.5, 1.0}, r.B.values());
}

TEST(Tilmar, ThreePeriodsOfOrderTwoFollowTheRecursionsOrder) {
  Result r;
  run({0.5, 0.2, 0.5, 0.2, 0.5, 0.2}, 2, r);
  // psi_m = beta(k-1) * phi1 + beta(k-2) * phi2, products summed left to right.
  const double psi1 = 1.0 * 0.5 + 0.0 * 0.2;
  const double psi2 = psi1 * 0.5 + 1.0 * 0.2;
  const double psi3 = psi2 * 0.5 + psi1 * 0.2;
  expectSameBits({psi3, psi2, psi1, 0, psi3, psi2, 0, 0, psi3}, r.Xbeta.values());
  expectSameBits({1, 0, 0, psi1, 1, 0, psi2, psi1, 1}, r.B.values());
}

TEST(Tilmar, ExpansionStopsOnceTheTailMeanIsBelowTheThreshold) {
  Result r;
  run(std::vector<double>(40, 0.01), 1, r);
  // psi_1 .. psi_20 are computed; the tail mean first drops below 1e-10 at
  // k = 21, so psi_21 .. psi_40 stay exactly 0.
  double psi = 1.0;
  for (int c = 2; c <= 21; ++c) {
    psi = psi * 0.01;
    EXPECT_EQ(psi, r.B.at(1, c)) << c;
  }
  for (int c = 22; c <= 40; ++c) EXPECT_EQ(0.0, r.B.at(1, c)) << c;
  for (int c = 21; c <= 40; ++c) EXPECT_EQ(0.0, r.Xbeta.at(40, c)) << c;
  EXPECT_EQ(0.0, r.Xbeta.at(1, 1));  // psi_40
  EXPECT_EQ(0.0, r.Xbeta.at(20, 1));  // psi_21
  EXPECT_NE(0.0, r.Xbeta.at(21, 1));  // psi_20
}

TEST(Tilmar, NonFiniteCoefficientsPoisonOnlyTheirPeriod) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (double bad : {nan, std::numeric_limits<double>::infinity()}) {
    Result r;
    run({0.5, 0.1, 0.3, bad, 0.3, 0.1}, 2, r);
    // Period 2's weights are NaN from psi_1 on (an infinite phi2 meets a
    // zero pre-sample position); periods 1 and 3 are finite.
    EXPECT_TRUE(std::isnan(r.B.at(2, 3)));
    for (int c = 1; c <= 2; ++c) EXPECT_TRUE(std::isnan(r.Xbeta.at(2, c))) << c;
    EXPECT_EQ(1.0, r.B.at(2, 2));
    for (double v : {r.B.at(1, 2), r.B.at(1, 3), r.Xbeta.at(1, 1), r.Xbeta.at(3, 3)}) {
      EXPECT_TRUE(std::isfinite(v));
    }
  }
}

TEST(Tilmar, NoPeriodsGiveEmptyOutputs) {
  for (auto input : {std::pair<std::vector<double>, double>{{}, 2.0},
                     {{1, 2, 3}, HUGE_VAL},
                     {{1, 2, 3}, -HUGE_VAL}}) {
    Result r;
    run(input.first, input.second, r);
    EXPECT_EQ(0, r.B.rows());
    EXPECT_EQ(0, r.B.columns());
    EXPECT_EQ(0, r.Xbeta.rows());
    EXPECT_EQ(0, r.Xbeta.columns());
  }
}

// The weights of one period as the formulas give them: psi_0 = 1, psi_m =
// psi_(m-1) phi_1 + ... + psi_(m-s) phi_s (zero before psi_0), summed left
// to right, until the mean absolute value of the 16 weights ending at
// position k (counting s - 1 leading zeros) is below 1e-10 or m = T.
std::vector<double> referenceWeights(const double* phi, int s, int T) {
  std::vector<double> beta(size_t(s + T), 0.0);
  beta[s - 1] = 1.0;
  double tail = 1.0;
  for (int k = s + 1; k <= s + T; ++k) {
    double total = beta[k - 2] * phi[0];
    for (int l = 2; l <= s; ++l) total += beta[k - l - 1] * phi[l - 1];
    beta[k - 1] = total;
    if (k >= 16) {
      double absolute = std::fabs(beta[k - 1]);
      for (int q = 1; q < 16; ++q) absolute += std::fabs(beta[k - 1 - q]);
      tail = absolute / 16.0;
    }
    if (tail < 1e-10) break;
  }
  return std::vector<double>(beta.begin() + (s - 1), beta.end());  // psi_0 .. psi_T
}

// Xbeta and B, column-major, row by row from the formulas.
void referenceOutputs(const std::vector<double>& phivec, int s, std::vector<double>& Xbeta,
                      std::vector<double>& B) {
  const int T = int(phivec.size()) / s;
  Xbeta.assign(size_t(T) * T, 0.0);
  B.assign(size_t(T) * T, 0.0);
  for (int i = 1; i <= T; ++i) {
    const std::vector<double> psi = referenceWeights(&phivec[size_t(i - 1) * s], s, T);
    for (int c = 1; c <= i; ++c) Xbeta[(i - 1) + size_t(T) * (c - 1)] = psi[T - i + c];
    B[(i - 1) + size_t(T) * (i - 1)] = 1.0;
    for (int c = i + 1; c <= T; ++c) B[(i - 1) + size_t(T) * (c - 1)] = psi[c - i];
  }
}

// The kernel writes rows in blocks, column by column, skips weights known
// to be zero and clears only what growth did not; the outputs must still
// be the formulas' to the last bit, for block counts that do not divide T,
// weights that die out and weights that never do, and NaN.
TEST(Tilmar, OutputsEqualTheFormulasOnRandomInputs) {
  std::mt19937 random(20240611);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  for (int trial = 0; trial < 120; ++trial) {
    const int s = 1 + trial % 4;
    const int T = 1 + int(random() % 150);
    const int kind = (trial / 4) % 4;  // dying out, unit root, a NaN, zero periods
    std::vector<double> phivec;
    for (int i = 0; i < T; ++i) {
      double rest = 1.0;
      for (int l = 0; l < s; ++l) {
        const double phi = l + 1 < s ? unit(random) * rest : rest;
        rest -= phi;
        phivec.push_back(kind == 1 ? phi : 0.3 * phi);
      }
    }
    if (kind == 2) phivec[random() % phivec.size()] = std::nan("");
    if (kind == 3) {
      for (int i = 0; i < T; i += 3) std::fill_n(phivec.begin() + size_t(i) * s, s, 0.0);
    }
    std::vector<double> Xbeta, B;
    referenceOutputs(phivec, s, Xbeta, B);
    Result r;
    run(phivec, s, r);
    SCOPED_TRACE("trial " + std::to_string(trial));
    expectSameBits(Xbeta, r.Xbeta.values());
    expectSameBits(B, r.B.values());
  }
}

// Outputs that already hold storage: the kernel clears what it reuses and
// what growth kept, so a second call leaves no trace of the first.
TEST(Tilmar, OutputsReusedByANativeCallerHoldOnlyTheNewWeights) {
  std::vector<double> small(3 * 2, 0.9);  // T = 3: weights that grow
  std::vector<double> large(40 * 2, 0.45);      // T = 40
  large[7] = 0.9;
  Result r;
  for (const std::vector<double>* phivec : {&small, &large, &small, &large}) {
    run(*phivec, 2, r);
    std::vector<double> Xbeta, B;
    referenceOutputs(*phivec, 2, Xbeta, B);
    expectSameBits(Xbeta, r.Xbeta.values());
    expectSameBits(B, r.B.values());
  }
}

// Periods are set up a group at a time before their recursions run, so a
// failure reported as the periods taken one by one would meet it must
// come from the first period's set-up, before any step of a recursion has
// polled.
TEST(Tilmar, FailuresEndAtTheirSitesInTableOrder) {
  const testing_support::HostPolls polls;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const ExpectedError nonInteger = {"Coder:MATLAB:NonIntegerInput", "eml_assert_valid_size_arg",
                                    50, 23, {{"eye", 39}, {"tilmar", 5}}};
  struct Case {
    std::vector<double> phivec;
    double s;
    ExpectedError expected;
  };
  const std::vector<Case> cases = {
      {{1, 2}, 0.0, nonInteger},
      {{1, 2}, nan, nonInteger},
      {{1, 2, 3, 4, 5}, 2.0, nonInteger},
      {std::vector<double>(46341, 0.1), 1.0,
       {"Coder:MATLAB:pmaxsize", "eml_assert_valid_size_arg", 56, 15, {{"eye", 39}, {"tilmar", 5}}}},
      {{1, 2, 3}, -1.0, {"EMLRT:runTime:NegativeValue", "eye", 88, 11, {{"tilmar", 5}}}},
      {{1, 2, 3}, 1.5, {"EMLRT:runTime:NonIntegerValue", "tilmar", 12, 20, {}}},
      // Groups of several periods.
      {std::vector<double>(12, 0.1), 1.5, {"EMLRT:runTime:NonIntegerValue", "tilmar", 12, 20, {}}},
      {std::vector<double>(3, 0.1), 0.5, {"EMLRT:runTime:NonIntegerValue", "tilmar", 12, 20, {}}},
  };
  for (const Case& c : cases) {
    mexhostResetInterrupts();
    RuntimeError error = failure(c.phivec, c.s);
    testing_support::expectError(error, c.expected);
    EXPECT_EQ(0, mexhostPollCount()) << c.s;
  }
  RuntimeError bounds = failure({1, 2}, 0.0);
  ASSERT_EQ(2, bounds.argumentCount);
  EXPECT_EQ(INT32_MIN, bounds.arguments[0].integer);
  EXPECT_EQ(INT32_MAX, bounds.arguments[1].integer);
}

TEST(Tilmar, PeriodCountsWhoseOutputsGrowBeyondTheLargestCapacityAreToldInTheCallersTerms) {
  // T*T passes the size test up to 46340, but the outputs' storage doubles
  // from 16 elements and passes 2147483647 once T passes 32768; nothing is
  // allocated for them.
  struct Case {
    int32_t periods;
    const char* growth;
  };
  const Case cases[] = {
      {32769, "Growing B to 1073807361 elements needs a capacity of 2147483648"},
      {40000, "Growing B to 1600000000 elements needs a capacity of 2147483648"},
      {46340, "Growing B to 2147395600 elements needs a capacity of 2147483648"},
  };
  for (const Case& c : cases) {
    RuntimeError error = failure(std::vector<double>(size_t(c.periods), 0.1), 1.0);
    testing_support::expectError(error,
                                 {"EMLRT:runTime:SizeOverflow", "tilmar", 1, 25, {{"tilmar", 5}}});
    const std::string first = "phivec has " + std::to_string(c.periods) +
                              " elements in periods of s = 1, so T = " +
                              std::to_string(c.periods) +
                              " periods: the T-by-T outputs Xbeta and B grow by doubling their "
                              "storage from 16 elements, which passes 2147483647 elements once "
                              "T passes 32768 (T may be at most 32768).\n";
    EXPECT_EQ(first + c.growth + ", above the maximum of 2147483647.",
              std::string(error.message).substr(0, first.size() + std::strlen(c.growth) + 34));
  }
}

TEST(Tilmar, WeightRowBeyondTheInt32RangeIsRejectedBeforeAnyAllocation) {
  // n = s = 2147483647: one period, but s + T = 2^31. The elements are
  // never read, so the record needs no storage.
  InputRecord input({}, {INT32_MAX});
  Result r;
  const CallFrame root{nullptr, nullptr, nullptr};
  const int64_t before = mexhostAllocationCount();
  RuntimeError error = captureError(
      [&] { tilmar(&root, input.get(), 2147483647.0, r.Xbeta.get(), r.B.get()); });
  testing_support::expectError(error, {"EMLRT:runTime:SizeOverflow", "tilmar", 12, 20, {}});
  EXPECT_EQ(before, mexhostAllocationCount());
}

TEST(Tilmar, PmaxsizeIsRaisedBeforeAnythingIsAllocated) {
  InputRecord input = InputRecord::column(std::vector<double>(46341, 0.1));
  Result r;
  const CallFrame root{nullptr, nullptr, nullptr};
  const int64_t before = mexhostAllocationCount();
  RuntimeError error =
      captureError([&] { tilmar(&root, input.get(), 1.0, r.Xbeta.get(), r.B.get()); });
  testing_support::expectError(error, {"Coder:MATLAB:pmaxsize", "eml_assert_valid_size_arg", 56,
                                       15, {{"eye", 39}, {"tilmar", 5}}});
  EXPECT_EQ(before, mexhostAllocationCount());
}

}  // namespace
