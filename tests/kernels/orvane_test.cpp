// The root-modulus kernels orvane and orvanen: the walk over periods, p = 1,
// the failures and the NaN-ignoring maximum they share. Their values are
// compared bit for bit with an independent reference in
// root_modulus_reference_test.cpp.
#include "roots/orvane.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "fixtures/records.h"
#include "roots/max_ignoring_nan.h"
#include "roots/orvanen.h"
#include "support/expect_error.h"

namespace {

using testing_support::captureError;
using testing_support::ExpectedError;
using testing_support::InputRecord;

const double kNaN = std::numeric_limits<double>::quiet_NaN();

using Kernel = real_T (*)(const CallFrame*, const emxDynArray_real_T*, real_T);

// Builds parvec as a column record that lives just for this call. An error raised by the kernel
// passes through uncaught, which is what failure() relies on to capture it.
double run(Kernel kernel, const std::vector<double>& parvec, double p) {
  InputRecord input = InputRecord::column(parvec);
  // The outermost frame, with no caller. The call chains expected below end at the kernel itself,
  // so this frame must add no entry to them.
  const CallFrame root{nullptr, nullptr, nullptr};
  return kernel(&root, input.get(), p);
}

RuntimeError failure(Kernel kernel, const std::vector<double>& parvec, double p) {
  return captureError([&] { run(kernel, parvec, p); });
}

TEST(Orvane, OrderOneGivesTheLargestCoefficientExactly) {
  // With p = 1 each coefficient b is a period of its own, with a single root of modulus |b|. The
  // largest here is 2^400, from a negative coefficient, and it must come through the root finding
  // without rounding, hence the exact comparison.
  const std::vector<double> parvec = {0.3, -0.7, 0.25, 1e-100, -std::ldexp(1.0, 400),
                                      std::ldexp(1.0, -450), 0.0, 2.0};
  double largest = 0;
  for (double b : parvec) largest = std::fmax(largest, std::fabs(b));
  EXPECT_EQ(largest, run(orvane, parvec, 1));
  EXPECT_EQ(0.7, run(orvane, {0.3, -0.7, 0.25}, 1));
}

TEST(Orvanen, StopsAtTheFirstPeriodOnOrOutsideTheUnitCircle) {
  // Period 2 is z - 1: the verdict is 0 and period 3, whose NaN would
  // raise an error, is never read.
  EXPECT_EQ(0.0, run(orvanen, {0.5, 1.0, kNaN}, 1));
  // The single root of each period has modulus |b|, here 0.5 and then 1. The circle itself counts
  // as outside, so the second one turns the verdict to 0.
  EXPECT_EQ(0.0, run(orvanen, {0.5, -1.0}, 1));              // the last period counts too
  EXPECT_EQ(0.0, run(orvanen, {0.1, 0.2, 0, 1, kNaN, 0}, 2));  // roots -1 and 1
  EXPECT_EQ(1.0, run(orvanen, {0.5, -0.2, 0.9, -0.999999}, 1));  // all strictly inside
}

// Period 3 would need elements 5 and 6 of five. The same length and p raise an index error in the
// failure table below, where periods 1 and 2 give no verdict and the walk goes on.
TEST(Orvanen, TheWalkEndsWithAVerdictBeforeTheDataRunOut) {
  // n / p is no whole number, but period 2 already has a unit root.
  EXPECT_EQ(0.0, run(orvanen, {0.5, 0.1, 0, 1, 0.3}, 2));
}

struct FailureCase {
  const char* what;
  Kernel kernel;
  std::vector<double> parvec;
  double p;
  ExpectedError expected;
};

const std::vector<std::pair<std::string, int>> kNoChain = {};

TEST(RootModulusKernels, FailuresEndAtTheirSites) {
  // orvane first computes T = n / p and checks its sign before its wholeness. NaN fails the sign
  // check, so 0 / 0 and p = NaN are reported as negative, just as 2 / -1 is.
  const ExpectedError orvaneT_negative = {"EMLRT:runTime:NegativeValue", "orvane", 4, 17, kNoChain};
  // 5 / 2 = 2.5 is no whole number, and 2 / 0 = Inf passes the sign check but fails this one.
  const ExpectedError orvaneT_fraction = {"EMLRT:runTime:NonIntegerValue", "orvane", 4, 17, kNoChain};
  const auto emptyMax = [](const char* kernel, int line) {
    return ExpectedError{"Coder:toolbox:eml_min_or_max_varDimZero", "eml_min_or_max", 81, 19,
                         {{"eml_min_or_max", 18}, {"max", 16}, {kernel, line}}};
  };
  const auto bounds = [](const char* kernel, int line) {
    return ExpectedError{"EMLRT:runTime:IndexOutOfBounds", kernel, line, 11, kNoChain};
  };
  // A row must get past the earlier checks to reach its own. For example, 5 / 2.5 = 2 and 2 / 0.5
  // = 4 are whole, so orvane accepts the count and fails later, on an index or on an empty set of
  // roots. orvanen does not require n / p to be whole, so its 5 elements with p = 2 fail at the
  // read instead.
  const std::vector<FailureCase> cases = {
      {"p < 0", orvane, {1, 2}, -1, orvaneT_negative},
      {"p = 0, n = 0", orvane, {}, 0, orvaneT_negative},
      {"p NaN", orvane, {1, 2}, kNaN, orvaneT_negative},
      {"a partial period", orvane, {1, 2, 3, 4, 5}, 2, orvaneT_fraction},
      {"p = 0, n > 0", orvane, {1, 2}, 0, orvaneT_fraction},
      {"fractional index", orvane, {0.1, 0.2, 0.3, 0.4, 0.5}, 2.5,
       {"EMLRT:runTime:NonIntegerValue", "orvane", 7, 11, kNoChain}},
      {"fractional index", orvanen, {0.1, 0.2, 0.3, 0.4, 0.5}, 2.5,
       {"EMLRT:runTime:NonIntegerValue", "orvanen", 10, 11, kNoChain}},
      {"no periods", orvane, {}, 2, emptyMax("orvane", 11)},
      {"p < 1: periods without coefficients", orvane, {0.1, 0.2}, 0.5, emptyMax("orvane", 8)},
      {"p < 1: periods without coefficients", orvanen, {0.1, 0.2}, 0.5, emptyMax("orvanen", 11)},
      {"empty parvec", orvanen, {}, 2, bounds("orvanen", 10)},
      {"the data run out in period 3", orvanen, {0.1, 0.2, 0.3, 0.4, 0.5}, 2, bounds("orvanen", 10)},
      {"one element indexed by a 1 x 2 range", orvanen, {0.5}, 2,
       {"EMLRT:runTime:SizeMismatch", "orvanen", 10, 11, kNoChain}},
      {"NaN coefficient", orvane, {0.5, kNaN}, 2,
       {"MATLAB:roots:NonFiniteInput", "eml_error", 20, 5, {{"roots", 28}, {"orvane", 8}}}},
      {"Inf coefficient", orvanen, {0.5, 0.1, -HUGE_VAL, 0}, 2,
       {"MATLAB:roots:NonFiniteInput", "eml_error", 20, 5, {{"roots", 28}, {"orvanen", 11}}}},
      // p is no count: the slice is empty.
      {"p NaN", orvanen, {0.1, 0.2}, kNaN, emptyMax("orvanen", 11)},
      {"p < 0", orvanen, {0.1, 0.2}, -2, emptyMax("orvanen", 11)},
      {"p infinite", orvanen, {0.1, 0.2}, HUGE_VAL, emptyMax("orvanen", 11)},
      // A slice longer than any extent.
      {"p = 2^31", orvanen, {0.1, 0.2}, 2147483648.0,
       {"EMLRT:runTime:SizeOverflow", "orvanen", 1, 21, kNoChain}},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.what);
    RuntimeError error = failure(c.kernel, c.parvec, c.p);
    testing_support::expectError(error, c.expected);
  }
  // Period 3 spans elements 5 and 6. Element 5 exists, so the index reported is 6, counted from 1;
  // with an empty parvec it is already 1.
  RuntimeError runOut = failure(orvanen, {0.1, 0.2, 0.3, 0.4, 0.5}, 2);
  EXPECT_EQ(6, runOut.index);
  EXPECT_STREQ("parvec", runOut.arrayName);
  EXPECT_EQ(1, failure(orvanen, {}, 2).index);
}

TEST(RootModulusKernels, CountsBeyondTheInt32RangeFailWithoutReadingTheData) {
  // The records have no storage: any read of parvec would crash.
  const CallFrame root{nullptr, nullptr, nullptr};
  // T = 2^30 / 0.25 = 2^32 periods passes the integer check but is no extent.
  InputRecord many({}, {1 << 30});
  // 2^32 exceeds the int32 range of an extent, so the size must be rejected before the first
  // period is read.
  testing_support::expectError(captureError([&] { orvane(&root, many.get(), 0.25); }),
                               {"EMLRT:runTime:SizeOverflow", "orvane", 1, 24, kNoChain});
  // One period of 2147483647 coefficients: coefvec cannot grow that far.
  InputRecord longest({}, {INT32_MAX});
  // Here n / p = 1, so orvane's checks on the count pass and the error comes from the length of
  // the period. The identifier alone is compared, which leaves the site of the error open for both
  // kernels.
  for (Kernel kernel : {orvane, orvanen}) {
    RuntimeError error = captureError([&] { kernel(&root, longest.get(), 2147483647.0); });
    EXPECT_STREQ("EMLRT:runTime:SizeOverflow", error.identifier);
  }
}

TEST(RootModulusKernels, ACompanionMatrixBeyondTheLargestCapacityIsToldInTheCallersTerms) {
  // 40000 roots: the 40000-by-40000 companion matrix's storage would double
  // to 2^31 elements.
  std::vector<double> parvec(40000, 0.0);
  // Trailing zeros are dropped before the companion matrix is built, so the last coefficient must
  // be nonzero to keep the polynomial at degree 40000.
  parvec.back() = 0.5;
  for (Kernel kernel : {orvane, orvanen}) {
    RuntimeError error = failure(kernel, parvec, 40000);
    EXPECT_STREQ("EMLRT:runTime:SizeOverflow", error.identifier);
    // Doubling from 16 reaches 2^30 = 32768 * 32768, the last capacity within int32. The 40000 *
    // 40000 = 1600000000 elements needed here lie above it, and the next doubling is 2^31 =
    // 2147483648.
    const std::string expected =
        "A period of parvec has p = 40000 coefficients: its polynomial's companion matrix, one "
        "row and column per root, grows by doubling its storage from 16 elements, which passes "
        "2147483647 elements beyond 32768 roots (a period's polynomial may have at most 32768 "
        "roots after its leading and trailing zeros).\nGrowing the companion matrix to "
        "1600000000 elements needs a capacity of 2147483648";
    // Compares the beginning of the message, so text after the capacity may change freely. A
    // shorter message still fails the comparison.
    EXPECT_EQ(expected, std::string(error.message).substr(0, expected.size()));
  }
}

TEST(MaxIgnoringNaN, NaNIsSkippedUnlessEveryElementIsNaN) {
  struct Case {
    std::vector<double> x;
    double largest;
  };
  // The all-negative row and the one ending in -1 would fail if the search started from 0 instead
  // of from an element. Leading NaNs must give way to the first number found. An empty x is absent
  // because it raises an error, covered by the kernels' failure table.
  const std::vector<Case> cases = {
      {{3}, 3},           {{kNaN}, kNaN},          {{kNaN, kNaN, kNaN}, kNaN},
      {{kNaN, 2, kNaN, 3}, 3}, {{2, kNaN, 1}, 2},  {{kNaN, kNaN, -1}, -1},
      {{-0.5, -0.25, -1}, -0.25}, {{1, 5, 5, 2}, 5},
  };
  const CallFrame root{nullptr, nullptr, nullptr};
  for (const Case& c : cases) {
    InputRecord x = InputRecord::column(c.x);
    const double got = max(&root, x.get());
    // NaN compares unequal to itself, so EXPECT_EQ would reject a correct NaN result.
    if (std::isnan(c.largest)) {
      EXPECT_TRUE(std::isnan(got)) << ::testing::PrintToString(c.x);
    } else {
      EXPECT_EQ(c.largest, got) << ::testing::PrintToString(c.x);
    }
  }
}

}  // namespace
