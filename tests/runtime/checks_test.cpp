/*
 * Runs the run-time checks on arguments just inside and just outside their rules. A failing check
 * throws a RuntimeError, which captureError hands back so that its identifier, site, call chain
 * and details can be compared. The checks share the site constants below, whose line, column and
 * function reappear in the errors. The interrupt and warning tests also use state kept by the host
 * and libut, so they reset it before counting, and the interrupt is cleared again at the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "mexhost.h"
#include "runtime/checks/checks.h"
#include "runtime/errors/identified_errors.h"
#include "runtime/hosts/root_lifecycle.h"
#include "runtime/errors/warning.h"
#include "support/expect_error.h"

namespace {

using testing_support::captureError;

// The end of every call chain: it has no caller and no call site, so it adds no entry to a
// reported stack.
const CallFrame kRoot = {nullptr, nullptr, nullptr};
// The 4 and 9 are the line and column an error reports, and "beta" is the array it names.
const BoundsSiteInfo kBounds = {-1, -1, 4, 9, "beta", "f", "f.m", 0};
const ValueSiteInfo kValue = {5, 2, "f", "f.m", 1};
const SizeSiteInfo kSize = {2, 6, 3, "f", "f.m"};
const SizeSiteInfo kVector = {-1, 7, 11, "f", "f.m"};
const ErrorSiteInfo kLoop = {8, 1, "f", "f.m"};

// A check that passes or fails for one argument.
struct CheckCase {
  std::string name;
  // Makes one call with its arguments bound in, so checks of different signatures fit one table.
  std::function<void()> check;
  const char* failure;  // identifier, or null when the check passes
};

TEST(Checks, EachCheckPassesAndFailsAsItsRuleSays) {
  const double nan = std::nan("");
  // The two rows differ only in their second extent, so a comparison that stopped at the first
  // would pass them as equal.
  const int32_T row3[2] = {1, 3};
  const int32_T row2[2] = {1, 2};
  // Extents of 1 do not count in a sub-assignment: [1 4 1] and [4 1] both come down to 4 and
  // match, while [1 3] and [1 2] come down to 3 and 2 and do not.
  const int32_T region[3] = {1, 4, 1};
  const int32_T value[2] = {4, 1};
  // Several lambdas capture the locals above by reference, so the table must be run before this
  // test returns. NaN has to fail both value checks, although every ordered comparison with it is
  // false.
  const std::vector<CheckCase> cases = {
      {"index = high", [] { checkBounds(4, 4, kBounds, &kRoot); }, nullptr},
      {"index 0", [] { checkBounds(0, 4, kBounds, &kRoot); }, "EMLRT:runTime:IndexOutOfBounds"},
      {"index high + 1", [] { checkBounds(5, 4, kBounds, &kRoot); },
       "EMLRT:runTime:IndexOutOfBounds"},
      {"integer 3.0", [] { checkInteger(3.0, kValue, &kRoot); }, nullptr},
      {"integer 2.5", [] { checkInteger(2.5, kValue, &kRoot); }, "EMLRT:runTime:NonIntegerValue"},
      {"integer NaN", [&] { checkInteger(nan, kValue, &kRoot); }, "EMLRT:runTime:NonIntegerValue"},
      {"integer Inf", [] { checkInteger(HUGE_VAL, kValue, &kRoot); },
       "EMLRT:runTime:NonIntegerValue"},
      {"non-negative 0", [] { checkNonNegative(0.0, kValue, &kRoot); }, nullptr},
      {"non-negative -0.5", [] { checkNonNegative(-0.5, kValue, &kRoot); },
       "EMLRT:runTime:NegativeValue"},
      {"non-negative NaN", [&] { checkNonNegative(nan, kValue, &kRoot); },
       "EMLRT:runTime:NegativeValue"},
      {"sizes [1 3] [1 3]", [&] { checkSizeEqND(row3, row3, kSize, &kRoot); }, nullptr},
      {"sizes [1 3] [1 2]", [&] { checkSizeEqND(row3, row2, kSize, &kRoot); },
       "EMLRT:runTime:SizeMismatch"},
      {"dimension 2 vs 0", [] { checkDimSizeEq(2, 0, kSize, &kRoot); },
       "EMLRT:runTime:SizeMismatch"},
      {"sub-assignment [1 4 1] from [4 1]",
       [&] { emlrtSubAssignSizeCheckR2012b(region, 3, value, 2, &kSize, &kRoot); }, nullptr},
      {"sub-assignment [1 3] from [1 2]",
       [&] { emlrtSubAssignSizeCheckR2012b(row3, 2, row2, 2, &kSize, &kRoot); },
       "EMLRT:runTime:SubAssignSizeMismatch"},
      {"column of 5 by 1 x 3", [] { emlrtVectorVectorIndexCheckR2012b(5, 1, 1, 3, &kVector, &kRoot); },
       nullptr},
      {"one element by 1 x 1", [] { emlrtVectorVectorIndexCheckR2012b(1, 1, 1, 1, &kVector, &kRoot); },
       nullptr},
      {"one element by 1 x 2", [] { emlrtVectorVectorIndexCheckR2012b(1, 1, 1, 2, &kVector, &kRoot); },
       "EMLRT:runTime:SizeMismatch"},
      {"one element by 1 x 0", [] { emlrtVectorVectorIndexCheckR2012b(1, 1, 1, 0, &kVector, &kRoot); },
       "EMLRT:runTime:SizeMismatch"},
      {"loop 1:1:3 with 3", [] { emlrtForLoopVectorCheckR2012b(1, 1, 3, 6, 3, &kLoop, &kRoot); },
       nullptr},
      {"loop 1:1:0 with 0", [] { emlrtForLoopVectorCheckR2012b(1, 1, 0, 6, 0, &kLoop, &kRoot); },
       nullptr},
      {"loop 1:1:3 with 2", [] { emlrtForLoopVectorCheckR2012b(1, 1, 3, 6, 2, &kLoop, &kRoot); },
       "EMLRT:runTime:LoopRangeMismatch"},
  };
  for (const CheckCase& c : cases) {
    if (c.failure == nullptr) {
      EXPECT_NO_THROW(c.check()) << c.name;
    } else {
      RuntimeError error = captureError(c.check);
      EXPECT_STREQ(c.failure, error.identifier) << c.name;
      // Every site constant used in the table names the function "f", so one expectation serves
      // all failing rows.
      EXPECT_STREQ("f", error.site.function) << c.name;
    }
  }
}

TEST(Checks, BoundsErrorNamesArrayIndexAndBound) {
  RuntimeError error = captureError([] { checkBounds(5, 4, kBounds, &kRoot); });
  EXPECT_STREQ("beta", error.arrayName);
  EXPECT_EQ(5, error.index);
  EXPECT_EQ(4, error.highBound);
  EXPECT_EQ(4, error.site.line);
  EXPECT_EQ(9, error.site.column);
}

// A descending range is checked as a whole, yet must report the index that a loop of single checks
// would have met first. The last index is start - count + 1, so 6 indices from 5 end at 0. When
// both ends are outside, the start wins because it is visited first.
TEST(Checks, DescendingRangeReportsTheIndexTheSingleChecksWouldReportFirst) {
  struct Case {
    int32_T start, count, high;
    bool passes;
    // Stays 0 and is not looked at in the rows that pass.
    int32_T reported;  // the index of the failure
  };
  const Case cases[] = {
      {5, 5, 5, true, 0},    // 5 .. 1, both ends inside
      {3, 0, 2, true, 0},    // an empty range checks nothing
      {5, 6, 9, false, 0},   // 5 .. 0: the last index fails
      {9, 3, 8, false, 9},   // 9 .. 7: the first fails, not 8
      {-2, 2, 9, false, -2}, // both ends outside: the first
  };
  for (const Case& c : cases) {
    auto check = [&] { checkBoundsDescending(c.start, c.count, c.high, kBounds, &kRoot); };
    if (c.passes) {
      EXPECT_NO_THROW(check()) << c.start << " x " << c.count;
      // A passing range throws nothing, so there is no error to examine.
      continue;
    }
    RuntimeError error = captureError(check);
    EXPECT_EQ(c.reported, error.index) << c.start << " x " << c.count;
    EXPECT_EQ(c.high, error.highBound);
  }
}

TEST(Checks, WholeNumbersBeyondInt32PassTheIntegerCheckButNoIndexCheck) {
  // 3e9 is whole but above 2147483647, so the conversion saturates to INT32_MIN instead of
  // failing. That value lies below 1, which leaves the bounds check to reject it.
  const int32_T converted = checkInteger(3e9, kValue, &kRoot);
  EXPECT_EQ(INT32_MIN, converted);
  RuntimeError error = captureError([&] { checkBounds(converted, 10, kBounds, &kRoot); });
  EXPECT_STREQ("EMLRT:runTime:IndexOutOfBounds", error.identifier);
}

TEST(Checks, CountedLoopGuardStopsOnlyTheLoopToInt32Max) {
  // A counter that runs to 2147483646 can still step once past its bound; at 2147483647 that last
  // step would overflow int32.
  EXPECT_NO_THROW(guardCountedLoop(&kRoot, 2147483646));
  RuntimeError error = captureError([] { guardCountedLoop(&kRoot, 2147483647); });
  // The guard reports a site of its own and one stack entry for its own call, since the root frame
  // adds none.
  testing_support::expectError(
      error, {"Coder:toolbox:int_forloop_overflow", "eml_int_forloop_overflow_check", 87, 21,
              {{"eml_int_forloop_overflow_check", 20}}});
  ASSERT_EQ(1, error.argumentCount);
  EXPECT_STREQ("int32", error.arguments[0].text);
}

TEST(Checks, FailureDeepInNestedCallsReportsTheWholeChain) {
  static const CallSiteInfo outer = {5, "tilmar", "t.m"};
  static const CallSiteInfo inner = {39, "eye", "eye.m"};
  // Each frame is built on the address of its caller's, so both must outlive the check. The error
  // lists them innermost first, "eye" at 39 and then "tilmar" at 5, while its site comes from
  // kValue.
  CallFrame first = nestedFrame(&kRoot, &outer);
  CallFrame second = nestedFrame(&first, &inner);
  RuntimeError error = captureError([&] { checkNonNegative(-1.0, kValue, &second); });
  testing_support::expectError(error, {"EMLRT:runTime:NegativeValue", "f", 5, 2,
                                       {{"eye", 39}, {"tilmar", 5}}});
}

// The interrupt raised through libut, as Ctrl-C raises it under MATLAB,
// ends the next poll and stays pending until the host clears it.
TEST(Checks, InterruptPendingInLibutIsRaisedAtEveryPoll) {
  mexhostResetCounters();
  breakCheckFlag = emlrtGetBreakCheckFlagAddressR2012b();
  EXPECT_NO_THROW(pollInterrupt(&kRoot));
  EXPECT_EQ(1, mexhostPollCount());  // every poll asks libut
  // The call returns the previous state: false here, and true when the interrupt is cleared below.
  EXPECT_FALSE(utSetInterruptPending(true));
  RuntimeError error = captureError([] { pollInterrupt(&kRoot); });
  EXPECT_STREQ("EMLRT:runTime:UserInterrupt", error.identifier);
  // Raising the error does not consume the interrupt, so the second poll fails like the first.
  EXPECT_TRUE(utIsInterruptPending());
  EXPECT_STREQ("EMLRT:runTime:UserInterrupt",
               captureError([] { pollInterrupt(&kRoot); }).identifier);
  // Without this, the interrupt would stay pending and end later polls in the same process.
  EXPECT_TRUE(utSetInterruptPending(false));
  EXPECT_NO_THROW(pollInterrupt(&kRoot));
}

TEST(Checks, WarningCarriesItsIdentifierAndReturns) {
  static const ErrorSiteInfo messageSite = {16, 13, "eml_warning", "w.m"};
  static const ErrorSiteInfo warningSite = {16, 5, "eml_warning", "w.m"};
  // Clearing first makes the count of 1 and the last identifier belong to this call alone.
  mexhostClearWarnings();
  int64_t live = mexhostLiveAllocations();
  static const IdentifiedMessage message = {"MATLAB:eig:NoConvergence", "No convergence."};
  issueWarning(&kRoot, message, &messageSite, &warningSite);
  EXPECT_STREQ("MATLAB:eig:NoConvergence", mexhostLastWarningId());
  EXPECT_EQ(1, mexhostWarningCount());
  // Whatever the call allocated to pass on the message has been released by the time it returns.
  EXPECT_EQ(live, mexhostLiveAllocations());
}

}  // namespace
