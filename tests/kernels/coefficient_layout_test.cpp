// The reader of the time-varying VAR coefficient layout: n, p and T from
// A's extents, both storage forms alike, and each bad layout ending with
// its identifier and a first line that quotes the caller's values.
#include "tvvar/coefficient_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "fixtures/records.h"
#include "support/expect_error.h"

namespace {

using testing_support::captureError;
using testing_support::InputRecord;

// Each test runs the layout reader on small matrices whose extents matter more than their entries.
// The two table tests go through readOf, which builds a zero matrix, sets up the words for the
// error messages and returns the reader's result. Accepted layouts are compared field by field;
// refused ones are caught by captureError and judged by identifier, site and message fragments.
// The last test needs a chosen entry, so it builds its own record and hands the layout on to
// periodLags and checkPeriodFinite.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Reads the layout of a zero-filled A with these extents, inside the words
// a kernel would declare.
CoefficientLayout readOf(std::vector<int32_T> extents, double p) {
  // The extents must not be negative. One zero among them makes the count 0, so {65536, 0}
  // allocates nothing.
  size_t count = 1;
  for (int32_T e : extents) count *= size_t(e);
  InputRecord A(std::vector<double>(count, 0.0), extents);
  const CallFrame root{nullptr, nullptr, nullptr};
  static const SiteWordsTable* const kTables[] = {&kCoefficientLayoutWords};
  CallWords words{moduleWords(kTables), {}};
  layoutCallValues(A.get(), p, words.values);
  // Declared after words, so the scope ends first and never outlives the values it refers to.
  const CallWordsScope described(&root, words);
  return readCoefficientLayout(&root, A.get(), p);
}

TEST(CoefficientLayout, BothStorageFormsReadAlike) {
  struct Case {
    std::vector<int32_T> extents;
    double p;
    // order is n * p, the columns of one period, and is compared with periodColumns.
    int32_T n, order, periods;
  };
  const Case cases[] = {
      {{2, 4, 3}, 2, 2, 4, 3},   // n x (n*p) x T
      {{2, 12}, 2, 2, 4, 3},     // n x (n*p*T)
      {{2, 12, 1}, 2, 2, 4, 3},  // a trailing singleton
      {{1, 5}, 1, 1, 1, 5},      // one variable
      {{3, 6, 0}, 2, 3, 6, 0},   // no period, 3-D
      {{3, 0}, 4, 3, 12, 0},     // no period, 2-D
      {{2, 4, 2, 3}, 2, 2, 4, 6},  // later extents count as periods
  };
  for (const Case& c : cases) {
    const CoefficientLayout layout = readOf(c.extents, c.p);
    EXPECT_EQ(c.n, layout.n);
    EXPECT_EQ(int32_T(c.p), layout.p);
    EXPECT_EQ(c.order, layout.periodColumns);
    EXPECT_EQ(c.periods, layout.periods);
  }
}

TEST(CoefficientLayout, BadLayoutsNameTheCallersValues) {
  struct Case {
    std::vector<int32_T> extents;
    double p;
    const char* identifier;
    std::vector<std::string> words;
  };
  // With n = 2 and p = 2 a period takes 4 columns, so pages of 6 and a flat 5 are both refused.
  // 1e10 is whole and positive but above the int32 limit of 2147483647. In the last case n * p is
  // 2^32, too large for int32 although A is empty.
  const Case cases[] = {
      {{2, 4}, 0, "tvvar:InvalidLagOrder", {"p = 0", "positive whole number"}},
      {{2, 4}, 1.5, "tvvar:InvalidLagOrder", {"p = 1.5"}},
      {{2, 4}, kNaN, "tvvar:InvalidLagOrder", {"p = NaN"}},
      {{2, 4}, -2, "tvvar:InvalidLagOrder", {"p = -2"}},
      {{2, 4}, 1e10, "tvvar:InvalidLagOrder", {"p = 10000000000"}},
      {{0, 0}, 1, "tvvar:InvalidLayout", {"A has no rows"}},
      {{0, 4, 2}, 1, "tvvar:InvalidLayout", {"A has no rows"}},
      {{2, 6, 3}, 2, "tvvar:InvalidLayout", {"A is 2-by-6-by-3", "n*p columns",
                                             "needs 4 columns; A(:, :, t) has 6"}},
      {{2, 5}, 2, "tvvar:InvalidLayout", {"A has 2 rows and 5 columns", "p = 2",
                                          "not a multiple of the 4"}},
      {{65536, 0}, 65536, "EMLRT:runTime:SizeOverflow", {"65536 rows", "p = 65536"}},
  };
  for (const Case& c : cases) {
    const RuntimeError error = captureError([&] { readOf(c.extents, c.p); });
    EXPECT_EQ(std::string(c.identifier), error.identifier) << error.message;
    EXPECT_EQ(std::string("readCoefficientLayout"), error.site.function) << error.message;
    EXPECT_EQ(std::string("tvvar/coefficient_layout.cpp"), error.site.path);
    const std::string message = error.message;
    // Fragments are looked up one by one, so the wording between them may change.
    for (const std::string& word : c.words) {
      EXPECT_NE(std::string::npos, message.find(word)) << message << "\nlacks: " << word;
    }
  }
}

TEST(CoefficientLayout, ANonFiniteCoefficientNamesItsPeriod) {
  // With n = p = 1 each period is a single coefficient, and only the fourth is infinite.
  InputRecord A({0.5, 0.1, 0.2, INFINITY}, {1, 1, 4});
  const CallFrame root{nullptr, nullptr, nullptr};
  static const SiteWordsTable* const kTables[] = {&kCoefficientLayoutWords};
  const CallWords words{moduleWords(kTables), {}};
  const CallWordsScope described(&root, words);
  const CoefficientLayout layout = readCoefficientLayout(&root, A.get(), 1);
  // The finite periods must pass. t counts from 0 and the message from 1, so t = 3 is reported as
  // period 4.
  for (int32_T t = 0; t < 3; ++t) checkPeriodFinite(&root, periodLags(A.get(), layout, t), layout, t);
  const RuntimeError error = captureError(
      [&] { checkPeriodFinite(&root, periodLags(A.get(), layout, 3), layout, 3); });
  EXPECT_EQ(std::string("tvvar:NonFiniteInput"), error.identifier);
  EXPECT_NE(std::string::npos, std::string(error.message).find("Period 4 of A")) << error.message;
}

}  // namespace
