// The forecast kernels vendrik and vendrikn and their row sum, through the
// native entries. Most behaviour is shared, so most tests run both kernels;
// vendrikn's sites are vendrik's one line earlier.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "fixtures/forecast_reference.h"
#include "fixtures/records.h"
#include "forecast/sum.h"
#include "forecast/vendrik.h"
#include "forecast/vendrikn.h"
#include "mexhost.h"
#include "support/expect_error.h"
#include "support/same_bits.h"

namespace {

using testing_support::captureError;
using testing_support::InputRecord;
using testing_support::OutputRecord;
using testing_support::expectSameBits;

using Kernel = void (*)(const CallFrame*, const emxDynArray_real_T*, const emxDynArray_real_T*,
                        const emxDynArray_real_T*, real_T, const emxDynArray_real_T*,
                        emxDynArray_real_T*);

struct KernelUnderTest {
  const char* name;
  Kernel kernel;
  int lineOffset;  // added to vendrik's line numbers
};
const KernelUnderTest kVendrik{"vendrik", vendrik, 0};
const KernelUnderTest kVendrikn{"vendrikn", vendrikn, -1};
const KernelUnderTest kBoth[] = {kVendrik, kVendrikn};

struct Matrix {
  std::vector<double> values;  // column-major
  int32_T rows;
  int32_T columns;
};

// `count` copies of `row`, one per forecast step.
Matrix repeatRow(int32_T count, const std::vector<double>& row) {
  Matrix m{{}, count, int32_T(row.size())};
  for (double value : row) m.values.insert(m.values.end(), size_t(count), value);
  return m;
}

struct Problem {
  Matrix postphi;
  Matrix postfhi;
  std::vector<double> eplus;
  double horizon;
  std::vector<double> ystar;
};

// The worked example: phi = fhi = 0.5 at both steps, ystar = [1; 2; 3].
Problem example(const std::vector<double>& eplus) {
  return {repeatRow(2, {0.5}), repeatRow(2, {0.5}), eplus, 2.0, {1, 2, 3}};
}

// Calls the kernel with a root frame; checks that nothing but the output's
// own storage outlives the call, whether it returns or fails.
void call(const KernelUnderTest& k, const InputRecord& postphi, const InputRecord& postfhi,
          const InputRecord& eplus, double horizon, const InputRecord& ystar,
          OutputRecord& forecasts) {
  const int64_t live = mexhostLiveAllocations();
  const CallFrame root{nullptr, nullptr, nullptr};
  struct LiveCheck {
    int64_t before;
    const emxDynArray_real_T* output;
    ~LiveCheck() {
      const int64_t outputBlocks = output->data != nullptr ? 1 : 0;
      EXPECT_EQ(before + outputBlocks, mexhostLiveAllocations());
    }
  } check{live, forecasts.get()};
  k.kernel(&root, postphi.get(), postfhi.get(), eplus.get(), horizon, ystar.get(),
           forecasts.get());
}

void call(const KernelUnderTest& k, const Problem& p, OutputRecord& forecasts) {
  call(k, InputRecord::matrix(p.postphi.values, p.postphi.rows, p.postphi.columns),
       InputRecord::matrix(p.postfhi.values, p.postfhi.rows, p.postfhi.columns),
       InputRecord::column(p.eplus), p.horizon, InputRecord::column(p.ystar), forecasts);
}

// The path of a call that must succeed; it must be a 1 x h row.
std::vector<double> simulate(const KernelUnderTest& k, const Problem& p) {
  OutputRecord forecasts;
  call(k, p, forecasts);
  EXPECT_EQ(1, forecasts.rows()) << k.name;
  EXPECT_EQ(int32_T(p.horizon), forecasts.columns()) << k.name;
  return forecasts.values();
}

RuntimeError failure(const KernelUnderTest& k, const Problem& p) {
  OutputRecord forecasts;
  return captureError([&] { call(k, p, forecasts); });
}

// What a failure must report; index and bound only for bounds failures,
// the compared extents only for size failures.
struct ExpectedFailure {
  const char* identifier;
  int line;  // vendrik's
  int column;
  const char* array = "";
  int index = 0;
  int bound = 0;
  std::vector<int32_T> extentsA = {};
  std::vector<int32_T> extentsB = {};
};

void expectFailure(const KernelUnderTest& k, const RuntimeError& error,
                   const ExpectedFailure& expected, const std::string& what) {
  const std::string context = std::string(k.name) + ": " + what;
  testing_support::expectError(
      error, {expected.identifier, k.name, expected.line + k.lineOffset, expected.column, {}});
  EXPECT_STREQ(expected.array, error.arrayName) << context;
  if (expected.array[0] != '\0') {
    EXPECT_EQ(expected.index, error.index) << context;
    EXPECT_EQ(expected.bound, error.highBound) << context;
  }
  EXPECT_EQ(expected.extentsA,
            std::vector<int32_T>(error.extentsA, error.extentsA + error.extentCountA))
      << context;
  EXPECT_EQ(expected.extentsB,
            std::vector<int32_T>(error.extentsB, error.extentsB + error.extentCountB))
      << context;
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// ---- sum ----

TEST(ForecastSum, AddsFromLeftToRight) {
  const CallFrame root{nullptr, nullptr, nullptr};
  // (1e16 + 1) rounds back to 1e16, so only the left-to-right order gives 0.
  InputRecord row = InputRecord::matrix({1e16, 1.0, -1e16}, 1, 3);
  EXPECT_EQ(0.0, sum(&root, row.get()));
  InputRecord empty = InputRecord::matrix({}, 1, 0);
  EXPECT_EQ(0.0, sum(&root, empty.get()));
}

TEST(ForecastSum, LibraryErrorsReportTheLibraryChain) {
  static const CallSiteInfo caller = {29, "vendrik", ""};
  const CallFrame root{nullptr, nullptr, nullptr};
  const CallFrame frame = nestedFrame(&root, &caller);

  InputRecord none = InputRecord::matrix({}, 0, 0);
  RuntimeError special = captureError([&] { sum(&frame, none.get()); });
  testing_support::expectError(special, {"Coder:toolbox:UnsupportedSpecialEmpty", "sumprod", 39,
                                         9, {{"sum", 13}, {"vendrik", 29}}});

  // A counter over 1 .. 2^31 - 1 would overflow; only x(1) is ever read.
  InputRecord huge({2.0}, {1, INT32_MAX});
  RuntimeError overflow = captureError([&] { sum(&frame, huge.get()); });
  testing_support::expectError(
      overflow, {"Coder:toolbox:int_forloop_overflow", "eml_int_forloop_overflow_check", 87, 21,
                 {{"eml_int_forloop_overflow_check", 20},
                  {"combine_vector_elements", 36},
                  {"sumprod", 46},
                  {"sum", 13},
                  {"vendrik", 29}}});
  ASSERT_EQ(1, overflow.argumentCount);
  EXPECT_STREQ("int32", overflow.arguments[0].text);
}

// ---- values ----

TEST(Forecast, WorkedExamplesBitForBit) {
  struct Case {
    KernelUnderTest kernel;
    std::vector<double> eplus;
    std::vector<double> expected;
  };
  const Case cases[] = {
      // weights [1 .5 .25 .125] at both steps
      {kVendrik, {1, 1, 1}, {3.25, 3.125}},
      {kVendrikn, {1, 1, 1}, {3.25, 3.125}},
      // vendrik keeps the weights to lag ne = 2: [1 .5 .25]
      {kVendrik, {1, 1}, {3.0, 2.5}},
  };
  for (const Case& c : cases) {
    expectSameBits(c.expected, simulate(c.kernel, example(c.eplus)), c.kernel.name);
  }
}

TEST(Forecast, SecondOrderWeightsFollowTheRecursionsOrder) {
  // psi_i = phi1 * psi_(i-1) + phi2 * psi_(i-2), products summed left to
  // right, with the leading zero of beta in the first product row.
  const double psi1 = 0.5 * 1.0 + 0.2 * 0.0;
  const double psi2 = 0.5 * psi1 + 0.2 * 1.0;
  const double shocks = (1.0 * 1.0 + psi1 * 10.0) + psi2 * 100.0;
  // The path so far is [2 3]: the nearest value takes the first weight.
  const double lagged = 3.0 * -0.5 + 2.0 * 0.25;
  for (const KernelUnderTest& k : kBoth) {
    Problem p{repeatRow(1, {0.5, 0.2}), repeatRow(1, {-0.5, 0.25}), {1, 10, 100}, 1.0, {1, 2, 3}};
    expectSameBits({shocks + lagged}, simulate(k, p), k.name);
  }
}

TEST(Forecast, ZeroHorizonGivesAnEmptyRowWithoutReadingCoefficients) {
  for (const KernelUnderTest& k : kBoth) {
    // No coefficient rows and a shock column of the wrong length: neither
    // matters when no step runs.
    Problem p{repeatRow(0, {0.5}), repeatRow(0, {0.5, 0.5}), {1}, 0.0, {1, 2, 3}};
    EXPECT_TRUE(simulate(k, p).empty());
  }
}

TEST(Forecast, WithoutHistoryEachStepIsItsShockTerm) {
  for (const KernelUnderTest& k : kBoth) {
    Problem p{repeatRow(2, {0.5}), repeatRow(2, {}), {1, 1, 1}, 2.0, {1, 2, 3}};
    // 1 + .5 + .25 and 1 + .5: ystar's values are never used.
    expectSameBits({1.75, 1.5}, simulate(k, p), k.name);
  }
}

TEST(Forecast, EachStepUsesItsOwnCoefficientRows) {
  for (const KernelUnderTest& k : kBoth) {
    // Step 1: phi = .5, fhi = 0; step 2: phi = .25, fhi = 1.
    Problem p{{{0.5, 0.25}, 2, 1}, {{0.0, 1.0}, 2, 1}, {1, 1, 1}, 2.0, {0, 0, 7}};
    // Step 2: weights [1 .25] on eplus(2..3), plus 1 * forecast of step 1.
    expectSameBits({1.75, 1.25 + 1.75}, simulate(k, p), k.name);
  }
}

TEST(Forecast, WeightsStopOnceTheTailMeanIsBelowTheThreshold) {
  // psi_i = 0.1^i; the tail mean first drops below 1e-10 at psi_24, so
  // psi_25 .. psi_30 stay exactly 0.
  double psi24 = 1.0;
  for (int i = 0; i < 24; ++i) psi24 = 0.1 * psi24;
  for (const KernelUnderTest& k : kBoth) {
    for (int shockAt : {25, 26}) {
      std::vector<double> eplus(30, 0.0);
      eplus[size_t(shockAt - 1)] = 1e30;
      Problem p{repeatRow(1, {0.1}), repeatRow(1, {0.0}), eplus, 1.0,
                std::vector<double>(30, 0.0)};
      const double expected = shockAt == 25 ? psi24 * 1e30 : 0.0;
      expectSameBits({expected}, simulate(k, p), std::string(k.name) + " shock at " +
                                                     std::to_string(shockAt));
    }
  }
}

TEST(Forecast, TheTailMeanDecidesWhenItsNewestWeightIsAlsoItsLargest) {
  // Sixteen lags, phi = [1e-30, 0, ..., 0, 1.5e-9]: psi_1 .. psi_15 are
  // 1e-30^i (zero from psi_11 on) and psi_16 = 1.5e-9, the first window
  // without the unit weight. Its mean, 1.5e-9 / 16, is below 1e-10 although
  // its newest weight alone is above 1e-10, so psi_17 (3e-39 had the
  // recursion gone on) stays exactly 0.
  const double c = 1.5e-9;
  std::vector<double> phi(16, 0.0);
  phi.front() = 1e-30;
  phi.back() = c;
  for (const KernelUnderTest& k : kBoth) {
    for (int psi : {16, 17}) {
      std::vector<double> eplus(30, 0.0);
      eplus[size_t(psi)] = 1e30;  // eplus(psi + 1) meets psi_psi at step 1
      Problem p{repeatRow(1, phi), repeatRow(1, {0.0}), eplus, 1.0, std::vector<double>(30, 0.0)};
      const double expected = psi == 16 ? c * 1e30 : 0.0;
      expectSameBits({expected}, simulate(k, p), std::string(k.name) + " psi_" +
                                                     std::to_string(psi));
    }
  }
}

TEST(Forecast, AnInfiniteCoefficientMakesTheStepNaN) {
  for (const KernelUnderTest& k : kBoth) {
    // Inf times the leading zero of beta gives NaN from the first weight on.
    Problem p{repeatRow(1, {0.5, kInf}), repeatRow(1, {0.5}), {1, 1, 1}, 1.0, {1, 2, 3}};
    std::vector<double> path = simulate(k, p);
    ASSERT_EQ(1u, path.size());
    EXPECT_TRUE(std::isnan(path[0])) << k.name;
  }
}

TEST(Forecast, VendrikWithoutShocksAddsOnlyTheLaggedValues) {
  // Weights of phi = 0 die out at j = 17 inside beta's 21 positions.
  std::vector<double> ystar(20, 0.0);
  ystar.back() = 4.0;
  Problem p{repeatRow(2, {0.0}), repeatRow(2, {0.5}), {}, 2.0, ystar};
  expectSameBits({2.0, 1.0}, simulate(kVendrik, p), "vendrik");
}

// vendrik keeps ne weights and vendrikn T: with ne < T shocks, and the
// shocks after the first ne zero for vendrikn, both paths are the same.
TEST(Forecast, VendriknWithZeroShocksAfterNeEqualsVendrikWithNeShocks) {
  std::mt19937 random(20150301);
  std::uniform_real_distribution<double> coefficient(-0.7, 0.7);
  std::uniform_real_distribution<double> value(-3.0, 3.0);
  auto pick = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  for (int trial = 0; trial < 300; ++trial) {
    const int T = pick(1, 40);
    const int na = pick(1, 4);
    const int nf = pick(0, T < 4 ? T : 4);
    const int h = T == 1 ? pick(0, 1) : pick(0, 8);  // one shock allows one step
    const int ne = pick(h < 2 ? 1 : 2, T);  // vendrik's shocks: two for two steps
    const int rows = h + pick(0, 2);
    Problem p{{{}, rows, na}, {{}, rows, nf}, {}, double(h), {}};
    // Small coefficients often make the weights die out early.
    const double scale = pick(0, 1) == 0 ? 1.0 : 0.05;
    for (int k = 0; k < rows * na; ++k) {
      p.postphi.values.push_back(scale * coefficient(random) / na);
    }
    for (int k = 0; k < rows * nf; ++k) p.postfhi.values.push_back(coefficient(random));
    for (int k = 0; k < ne; ++k) p.eplus.push_back(value(random));
    for (int k = 0; k < T; ++k) p.ystar.push_back(value(random));
    const std::vector<double> path = simulate(kVendrik, p);
    p.eplus.resize(size_t(T), 0.0);
    expectSameBits(path, simulate(kVendrikn, p),
                   "trial " + std::to_string(trial) + ", ne = " + std::to_string(ne));
  }
}

// The weight loop reads its windows in place and adds products as it forms
// them; the path must still be the plain formulas' to the last bit, with
// weights that die out, weights that never do (a unit root), and NaN.
TEST(Forecast, BothKernelsEqualThePlainFormulasOnRandomInputs) {
  std::mt19937 random(20240611);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::uniform_real_distribution<double> value(-3.0, 3.0);
  auto pick = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  for (int trial = 0; trial < 200; ++trial) {
    const int T = pick(1, 120);
    const int h = T == 1 ? 1 : pick(1, 10);
    const int na = pick(1, 5);
    const int nf = pick(0, T < 4 ? T : 4);
    const int ne = pick(h < 2 ? 1 : 2, T);  // vendrik's shocks: at most T, two for two steps
    const int kind = trial % 3;  // dying out, unit root, one NaN coefficient
    testing_support::ForecastInputs in{h, {}, {}, {}, {}};
    for (int m = 0; m < na; ++m) {
      for (int s = 0; s < h; ++s) in.postphi.push_back(unit(random) / na);
    }
    if (kind != 0) {
      // Rows that sum to 1: 1 - phi_1 z - ... has a root at z = 1.
      for (int s = 0; s < h; ++s) {
        double rest = 1.0;
        for (int m = 0; m + 1 < na; ++m) rest -= in.postphi[s + size_t(h) * m];
        in.postphi[s + size_t(h) * (na - 1)] = rest;
      }
    }
    if (kind == 2) in.postphi[size_t(pick(0, h * na - 1))] = std::nan("");
    for (int k = 0; k < h * nf; ++k) in.postfhi.push_back(value(random) / 4);
    for (int k = 0; k < T; ++k) in.ystar.push_back(value(random));
    for (int k = 0; k < T; ++k) in.eplus.push_back(value(random));
    const std::string what = "trial " + std::to_string(trial);

    Problem p{{in.postphi, h, na}, {in.postfhi, h, nf}, in.eplus, double(h), in.ystar};
    expectSameBits(testing_support::referenceForecastPath(in, T), simulate(kVendrikn, p),
                   what + ", vendrikn");
    in.eplus.resize(size_t(ne));
    p.eplus.resize(size_t(ne));
    expectSameBits(testing_support::referenceForecastPath(in, ne), simulate(kVendrik, p),
                   what + ", vendrik");
  }
}

// ---- failures ----

struct FailureCase {
  const char* what;
  Problem problem;
  ExpectedFailure expected;
};

TEST(Forecast, FailuresSharedByBothKernelsEndAtTheirSites) {
  const char* negative = "EMLRT:runTime:NegativeValue";
  const char* nonInteger = "EMLRT:runTime:NonIntegerValue";
  const char* bounds = "EMLRT:runTime:IndexOutOfBounds";
  const std::vector<FailureCase> cases = {
      {"nf + h negative", {repeatRow(2, {0.5}), repeatRow(2, {}), {1, 1, 1}, -1.0, {1, 2, 3}},
       {negative, 8, 21}},
      {"nf + h NaN", {repeatRow(2, {0.5}), repeatRow(2, {0.5}), {1, 1, 1}, kNaN, {1, 2, 3}},
       {negative, 8, 21}},
      // every other input is bad too: the integer check comes first
      {"horizon 2.5", {repeatRow(0, {}), repeatRow(1, {1, 1, 1, 1, 1}), {1}, 2.5, {}},
       {nonInteger, 8, 21}},
      {"nf > T", {repeatRow(2, {0.5}), repeatRow(2, {1, 1, 1, 1}), {1, 1, 1}, 2.0, {1, 2, 3}},
       {bounds, 9, 18, "ystar", 0, 3}},
      {"h < 0 = nf + h", {repeatRow(2, {0.5}), repeatRow(2, {0.5}), {1, 1, 1}, -1.0, {1, 2, 3}},
       {bounds, 9, 1, "forecasts", 1, 0}},
      {"h < 0 < nf + h", {repeatRow(2, {0.5}), repeatRow(2, {1, 1}), {1, 1, 1}, -1.0, {1, 2, 3}},
       {bounds, 9, 1, "forecasts", 2, 1}},
      {"postphi too short", {repeatRow(1, {0.5}), repeatRow(2, {0.5}), {1, 1, 1}, 2.0, {1, 2, 3}},
       {bounds, 12, 19, "postphi", 2, 1}},
      {"postfhi too short", {repeatRow(2, {0.5}), repeatRow(1, {0.5}), {1, 1, 1}, 2.0, {1, 2, 3}},
       {bounds, 13, 19, "postfhi", 2, 1}},
      {"postfhi without rows and nf = 0",
       {repeatRow(2, {0.5}), repeatRow(0, {}), {1, 1, 1}, 2.0, {1, 2, 3}},
       {bounds, 13, 19, "postfhi", 1, 0}},
      {"na = 0", {repeatRow(2, {}), repeatRow(2, {0.5}), {1, 1, 1}, 2.0, {1, 2, 3}},
       {bounds, 15, 5, "beta", 0, 3}},
      // step 2 indexes the one-element eplus with an empty range
      {"ne = 1, h = 2", {repeatRow(2, {0.5}), repeatRow(2, {0.5}), {1}, 2.0, {3}},
       {"EMLRT:runTime:SizeMismatch", 29, 78, "", 0, 0, {1, 1}, {1, 0}}},
  };
  for (const KernelUnderTest& k : kBoth) {
    for (const FailureCase& c : cases) expectFailure(k, failure(k, c.problem), c.expected, c.what);
  }
}

TEST(Forecast, VendrikFailsWhenTheShocksOutnumberItsWeights) {
  // phi = 0: the weights die out at j = 17, inside beta's 21 positions.
  const std::vector<double> ystar(20, 1.0);
  const char* bounds = "EMLRT:runTime:IndexOutOfBounds";
  const std::vector<FailureCase> cases = {
      {"ne > T, not converged", example({1, 1, 1, 1}), {bounds, 19, 9, "beta", 5, 4}},
      // a NaN tail mean never ends the expansion early
      {"ne > T, NaN weights",
       {repeatRow(1, {0.0, kInf}), repeatRow(1, {}), std::vector<double>(21, 1.0), 1.0, ystar},
       {bounds, 19, 9, "beta", 23, 22}},
      {"ne > T, converged",
       {repeatRow(1, {0.0}), repeatRow(1, {}), std::vector<double>(21, 1.0), 1.0, ystar},
       {bounds, 27, 12, "beta", 22, 21}},
      {"ne = 0, not converged", example({}), {bounds, 19, 9, "beta", 5, 4}},
  };
  for (const FailureCase& c : cases) {
    expectFailure(kVendrik, failure(kVendrik, c.problem), c.expected, c.what);
  }
}

TEST(Forecast, VendriknNeedsAsManyShocksAsObservations) {
  const char* size = "EMLRT:runTime:SizeMismatch";
  const std::vector<FailureCase> cases = {
      {"ne < T", example({1, 1}), {size, 29, 62, "", 0, 0, {1, 3}, {1, 2}}},
      {"ne > T", example({1, 1, 1, 1}), {size, 29, 62, "", 0, 0, {1, 3}, {1, 4}}},
      {"ne = 0", example({}), {size, 29, 62, "", 0, 0, {1, 3}, {1, 0}}},
      {"T = 0, nf = 0", {repeatRow(1, {0.5, 0.5}), repeatRow(1, {}), {}, 1.0, {}},
       {"EMLRT:runTime:IndexOutOfBounds", 19, 9, "beta", 3, 2}},
  };
  for (const FailureCase& c : cases) {
    expectFailure(kVendrikn, failure(kVendrikn, c.problem), c.expected, c.what);
  }
}

TEST(Forecast, ExtentsBeyondTheInt32RangeAreRejectedBeforeTheyAreSet) {
  // Records whose huge extents are never read: nf = 0, so no value of
  // ystar is copied, and eplus fails before any shock is used.
  const InputRecord phi = InputRecord::matrix({0.0}, 1, 1);
  const InputRecord noFhi = InputRecord::matrix({}, 1, 0);
  const InputRecord hugeColumn({}, {INT32_MAX});
  const InputRecord twenty = InputRecord::column(std::vector<double>(20, 1.0));
  const InputRecord one = InputRecord::column({1.0});

  for (const KernelUnderTest& k : kBoth) {
    OutputRecord forecasts;
    RuntimeError length =
        captureError([&] { call(k, phi, noFhi, one, 2147483648.0, one, forecasts); });
    expectFailure(k, length, {"EMLRT:runTime:SizeOverflow", 8, 21}, "nf + h = 2^31");

    // T + na = 2^31 for beta.
    RuntimeError beta =
        captureError([&] { call(k, phi, noFhi, one, 1.0, hugeColumn, forecasts); });
    expectFailure(k, beta, {"EMLRT:runTime:SizeOverflow", 14, 5}, "T + na = 2^31");
  }
  // vendrik's trim end ne + na = 2^31; the weights converge within T + na.
  OutputRecord forecasts;
  RuntimeError trim =
      captureError([&] { call(kVendrik, phi, noFhi, hugeColumn, 1.0, twenty, forecasts); });
  expectFailure(kVendrik, trim, {"EMLRT:runTime:SizeOverflow", 27, 12}, "ne + na = 2^31");
}

}  // namespace
