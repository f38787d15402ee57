/*
 * Exercises the tilmarn kernel, which turns the rows of two stacked coefficient matrices into the
 * weight matrices Xbeta, B and betamat. A test builds a Call, with real elements or with extents
 * only, and run hands it to the kernel together with the three records of a Result. Successful
 * calls are compared with products written out by hand, with the tilmar kernel and with a plain
 * companion matrix loop. Failing calls go through captureError and are checked for their site, the
 * array they name and, depending on the test, allocations left alive or made at all. The last
 * tests call eye and premultiply directly, and a DgemmRecorder shows which products reach the
 * BLAS.
 */
#include "coefficients/tilmarn.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "coefficients/eye.h"
#include "coefficients/premultiply.h"
#include "coefficients/tilmar.h"
#include "fixtures/records.h"
#include "kernels/dgemm_recorder.h"
#include "mexhost.h"
#include "support/expect_error.h"
#include "support/same_bits.h"

namespace {

using testing_support::captureError;
using testing_support::DgemmCall;
using testing_support::DgemmRecorder;
using testing_support::ExpectedError;
using testing_support::InputRecord;
using testing_support::OutputRecord;
using testing_support::expectSameBits;

// The records start out as 0 by 0, and the overflow test relies on this to see that a rejected
// call has set no extent.
struct Result {
  OutputRecord Xbeta;
  OutputRecord B;
  OutputRecord betamat;
};

// Coefficients and counts of one call; the matrices column-major.
struct Call {
  // T rows by s columns, one row for each period.
  InputRecord phimat;
  // E rows that continue phimat: row T + 1 of the stacked matrix is the first row here. Both
  // matrices must have the same number of columns.
  InputRecord ephimat;
  // Both counts are doubles, as the kernel takes them, so that tests can pass NaN, 1.5 or 2^31.
  double M;
  double horizon;
};

Call call(std::vector<double> phimat, int32_T T, std::vector<double> ephimat, int32_T E,
          int32_T s, double M, double horizon) {
  return {InputRecord::matrix(std::move(phimat), T, s),
          InputRecord::matrix(std::move(ephimat), E, s), M, horizon};
}

// Extents only: the kernel fails before it reads an element.
Call shapes(int32_T T, int32_T s, int32_T E, int32_T sE, double M, double horizon) {
  // The records carry extents but no elements, so even 2147483647 rows cost no storage here. This
  // suits only calls that read no coefficient.
  return {InputRecord({}, {T, s}), InputRecord({}, {E, sE}), M, horizon};
}

// `rows` (one per period, s coefficients each) as a column-major matrix.
std::vector<double> stackRows(const std::vector<std::vector<double>>& rows) {
  std::vector<double> values;
  // The first row fixes the number of columns, so the other rows must be at least as long. No rows
  // give an empty result.
  const size_t s = rows.empty() ? 0 : rows[0].size();
  // Walking the columns outside and the rows inside gives column-major order: three rows {0.5,
  // 0.2} become 0.5, 0.5, 0.5, 0.2, 0.2, 0.2.
  for (size_t c = 0; c < s; ++c) {
    for (const std::vector<double>& row : rows) values.push_back(row[c]);
  }
  return values;
}

void run(const Call& c, Result& r) {
  const CallFrame root{nullptr, nullptr, nullptr};
  tilmarn(&root, c.phimat.get(), c.ephimat.get(), c.M, c.horizon, r.Xbeta.get(), r.B.get(),
          r.betamat.get());
}

// Distance in units in the last place; zeros and other exact values
// must match exactly.
int64_t ulpDistance(double a, double b) {
  // Equality is tested first, so +0 and -0 are at distance 0, as are equal infinities.
  if (a == b) return 0;
  // NaN, or values of different sign, get the largest distance and so fail any realistic bound.
  // This also keeps the subtraction below from overflowing, since both integers then have the same
  // sign.
  if (std::signbit(a) != std::signbit(b) || std::isnan(a) || std::isnan(b)) {
    return std::numeric_limits<int64_t>::max();
  }
  int64_t ia, ib;
  // For doubles of one sign, neighbouring values have neighbouring bit patterns, so the difference
  // of the patterns read as integers counts the representable steps between them.
  std::memcpy(&ia, &a, sizeof a);
  std::memcpy(&ib, &b, sizeof b);
  return ia > ib ? ia - ib : ib - ia;
}

void expectWithinUlps(const std::vector<double>& expected, const std::vector<double>& actual,
                      int64_t ulps) {
  // A failed ASSERT leaves only this helper, not the calling test, but it keeps the loop from
  // indexing past the shorter vector.
  ASSERT_EQ(expected.size(), actual.size());
  for (size_t k = 0; k < expected.size(); ++k) {
    EXPECT_LE(ulpDistance(expected[k], actual[k]), ulps)
        << "element " << k << ": " << expected[k] << " vs " << actual[k];
  }
}

void expectShape(const OutputRecord& record, int32_T rows, int32_T columns, const char* what) {
  EXPECT_EQ(rows, record.rows()) << what;
  EXPECT_EQ(columns, record.columns()) << what;
}

// One scalar product step of the plain path: F(1,1) * A(1,1) + 0.
double scalarStep(double F, double A) { return F * A + 0.0; }

TEST(Tilmarn, OrderOneExampleFollowsTheProductOrderBitForBit) {
  // The first three values go in as phimat and the last three as ephimat, so the index p + 1 or p
  // + 2 runs across the seam between the two matrices.
  const std::vector<double> phi = {0.5, 0.4, 0.3, 0.2, 0.1, 0.05};  // rows 1 .. 6
  Result r;
  run(call({0.5, 0.4, 0.3}, 3, {0.2, 0.1, 0.05}, 3, 1, 2, 1), r);

  // beta of period p: 1, phi(p), phi(p) * phi(p+1), (...) * phi(p+2).
  std::vector<std::vector<double>> beta;
  // T + horizon = 3 + 1 = 4 periods. Each has 2 + M = 4 weights, and the last period reads up to
  // phi[5], the last row supplied.
  for (int p = 0; p < 4; ++p) {
    const double f1 = scalarStep(phi[p], phi[p + 1]);
    beta.push_back({1.0, phi[p], f1, scalarStep(f1, phi[p + 2])});
  }
  expectSameBits({beta[0][3], beta[1][2], beta[2][1], 0, beta[1][3], beta[2][2], 0, 0,
                  beta[2][3]},
                 r.Xbeta.values());
  expectSameBits({1, 0, 0, beta[0][1], 1, 0, beta[0][2], beta[1][1], 1}, r.B.values());
  // Period 4 lies past T, so it goes to betamat, which keeps M + 1 = 3 weights; its fourth weight,
  // beta[3][3], appears in no output.
  expectSameBits({1, beta[3][1], beta[3][2]}, r.betamat.values());
  expectShape(r.betamat, 1, 3, "betamat");

  // The worked example's values, up to rounding.
  const std::vector<std::vector<double>> example = {
      {1, 0.5, 0.2, 0.06}, {1, 0.4, 0.12, 0.024}, {1, 0.3, 0.06, 0.006}, {1, 0.2, 0.02, 0.001}};
  for (int p = 0; p < 4; ++p) {
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(example[p][k], beta[p][k], 1e-15) << p << k;
  }
}

// With equal rows the companion products and tilmar's recursion describe the same weights, but
// they add and multiply in different orders, hence the tolerance of 4 units in the last place
// rather than equal bits.
TEST(Tilmarn, EqualRowsAgreeWithTheStackedBlockKernel) {
  const std::vector<double> row = {0.5, 0.2};
  Result r;
  run(call(stackRows({row, row, row}), 3, stackRows({row, row, row}), 3, 2, 2, 1), r);

  // tilmar takes the periods one after another in a single column, whereas stackRows lays the same
  // rows out column by column.
  InputRecord phivec = InputRecord::column({0.5, 0.2, 0.5, 0.2, 0.5, 0.2});
  OutputRecord Xbeta, B;
  const CallFrame root{nullptr, nullptr, nullptr};
  tilmar(&root, phivec.get(), 2, Xbeta.get(), B.get());

  expectWithinUlps(Xbeta.values(), r.Xbeta.values(), 4);
  expectWithinUlps(B.values(), r.B.values(), 4);
  expectShape(r.betamat, 1, 3, "betamat");
  // The weights are 1, then 0.5, then 0.5 * 0.5 + 0.2 = 0.45.
  expectWithinUlps({1, 0.5, 0.45}, r.betamat.values(), 4);
}

TEST(Tilmarn, EachPeriodMultipliesTheCompanionMatricesOfItsOwnLaterRows) {
  // Order 3, every row its own; the products written out plainly. The BLAS
  // may add in another order, so the outputs agree to rounding.
  const int32_T s = 3, T = 5, E = 6, M = 3, horizon = 2;
  // The last period is T + horizon = 7 and its last step reads row 7 + M = 10, so the 11 rows are
  // enough.
  std::vector<std::vector<double>> rows;
  for (int32_T r = 0; r < T + E; ++r) {
    rows.push_back({0.1 + 0.05 * r, -0.2 + 0.03 * r, 0.15 - 0.02 * r});
  }
  using Matrix = std::vector<double>;  // s x s, column-major
  auto companion = [&](int32_T row) {  // 1-based row of [phimat; ephimat]
    Matrix C(size_t(s * s), 0.0);
    // The coefficients fill the first row of the companion matrix; the loop after this one puts
    // ones just below the diagonal.
    for (int32_T c = 0; c < s; ++c) C[size_t(s * c)] = rows[size_t(row - 1)][size_t(c)];
    for (int32_T q = 1; q < s; ++q) C[size_t(q + s * (q - 1))] = 1.0;
    return C;
  };
  std::vector<double> Xbeta(size_t(T * T), 0.0), B(size_t(T * T), 0.0);
  std::vector<double> betamat(size_t(horizon * (M + 1)), 0.0);
  for (int32_T t = 0; t < T; ++t) B[size_t(t + T * t)] = 1.0;
  for (int32_T i = 1; i <= T + horizon; ++i) {
    Matrix F = companion(i);
    // beta has T + 1 = 6 places but only M + 2 = 5 are filled. The last stays 0 and becomes the
    // diagonal of Xbeta, so the test also covers weights that no product reaches.
    std::vector<double> beta(size_t(T + 1), 0.0);
    beta[0] = 1.0;
    beta[1] = F[0];
    for (int32_T j = 1; j <= M; ++j) {
      const Matrix C = companion(i + j);
      Matrix product(size_t(s * s), 0.0);
      for (int32_T r = 0; r < s; ++r) {
        for (int32_T c = 0; c < s; ++c) {
          for (int32_T q = 0; q < s; ++q) {
            // The later row's matrix multiplies from the left. For order 3 the factors do not
            // commute, so swapping them would give other weights; the order-one example cannot
            // tell the difference.
            product[size_t(r + s * c)] += C[size_t(r + s * q)] * F[size_t(q + s * c)];
          }
        }
      }
      F = product;
      beta[size_t(j + 1)] = F[0];
    }
    // Periods past T have no row in Xbeta or B; they fill row i - T of betamat with their first M
    // + 1 weights.
    if (i > T) {
      for (int32_T c = 0; c <= M; ++c) betamat[size_t((i - T - 1) + horizon * c)] = beta[size_t(c)];
      continue;
    }
    // Xbeta(i, 1:i) = beta(T + 2 - i .. T + 1); B(i, i + 1:T) = beta(2 .. T + 1 - i).
    for (int32_T c = 1; c <= i; ++c) Xbeta[size_t((i - 1) + T * (c - 1))] = beta[size_t(T - i + c)];
    for (int32_T c = i + 1; c <= T; ++c) B[size_t((i - 1) + T * (c - 1))] = beta[size_t(c - i)];
  }

  // The split at row T puts the rows of the horizon periods, and those that late periods step
  // into, in ephimat.
  std::vector<std::vector<double>> own(rows.begin(), rows.begin() + T);
  std::vector<std::vector<double>> later(rows.begin() + T, rows.end());
  Result r;
  run(call(stackRows(own), T, stackRows(later), E, s, M, horizon), r);
  const auto expectClose = [](const std::vector<double>& expected,
                              const std::vector<double>& actual, const char* what) {
    ASSERT_EQ(expected.size(), actual.size()) << what;
    for (size_t k = 0; k < expected.size(); ++k) {
      EXPECT_NEAR(expected[k], actual[k], 1e-15) << what << " element " << k;
    }
  };
  expectClose(Xbeta, r.Xbeta.values(), "Xbeta");
  expectClose(B, r.B.values(), "B");
  expectClose(betamat, r.betamat.values(), "betamat");
}

TEST(Tilmarn, ProductCountsShapeTheOutputs) {
  const std::vector<double> phimat = {0.5, 0.4};
  const std::vector<double> ephimat = {0.3, 0.2};
  struct Case {
    // With T = 2, beta for period 2 is [1, 0.4, 0], so Xbeta(2, 1) = 0.4 and Xbeta(2, 2) = 0,
    // while B(1, 2) = 0.5 comes from period 1.
    double M;
    std::vector<double> Xbeta, B, betamat;
    int32_T betamatColumns;
  };
  // With no product beta is [1, phi(i), 0]; M = -1 leaves betamat no columns.
  const std::vector<Case> cases = {
      {-1, {0, 0.4, 0, 0}, {1, 0, 0.5, 1}, {}, 0},
      {0, {0, 0.4, 0, 0}, {1, 0, 0.5, 1}, {1, 1}, 1},
  };
  for (const Case& c : cases) {
    Result r;
    run(call(phimat, 2, ephimat, 2, 1, c.M, 2), r);
    expectSameBits(c.Xbeta, r.Xbeta.values());
    expectSameBits(c.B, r.B.values());
    expectShape(r.betamat, 2, c.betamatColumns, "betamat");
    expectSameBits(c.betamat, r.betamat.values());
  }
}

TEST(Tilmarn, NoPeriodsGiveEmptyOutputsWithTheirExtents) {
  // betamat is horizon by M + 1 even when empty: 0 by 3 for M = 2 and 0 by 0 for M = -1.
  for (double M : {2.0, -1.0}) {
    Result r;
    run(shapes(0, 2, 0, 2, M, 0), r);
    expectShape(r.Xbeta, 0, 0, "Xbeta");
    expectShape(r.B, 0, 0, "B");
    expectShape(r.betamat, 0, int32_T(M) + 1, "betamat");
  }
}

// A failure with its report, and the array a bounds failure names.
struct FailureCase {
  const char* what;
  Call input;
  ExpectedError expected;
  // Empty for failures that are not about bounds.
  const char* arrayName;
};

// The call fails as expected and leaves nothing alive.
void expectFailure(const FailureCase& c) {
  SCOPED_TRACE(c.what);
  // The case's input already exists at this point, so it weighs equally on both readings of the
  // count.
  const int64_t live = mexhostLiveAllocations();
  {
    // The inner scope destroys the outputs and the error before the count is read again; what is
    // still alive then was left behind by the call.
    Result r;
    RuntimeError error = captureError([&] { run(c.input, r); });
    testing_support::expectError(error, c.expected);
    EXPECT_STREQ(c.arrayName, error.arrayName);
  }
  EXPECT_EQ(live, mexhostLiveAllocations());
}

const std::vector<double> kRow = {0.5, 0.2};

TEST(Tilmarn, InputFailuresEndAtTheirSitesInTableOrder) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // 46341 * 46341 = 2147488281 exceeds 2147483647, while 46340 * 46340 = 2147395600 still fits.
  const ExpectedError pmaxsize = {"Coder:MATLAB:pmaxsize", "eml_assert_valid_size_arg", 56, 15,
                                  {{"eye", 39}, {"tilmarn", 6}}};
  const ExpectedError horizonSign = {"EMLRT:runTime:NegativeValue", "tilmarn", 8, 17, {}};
  const ExpectedError columnsSign = {"EMLRT:runTime:NegativeValue", "tilmarn", 8, 25, {}};
  const ExpectedError mismatch = {"EMLRT:runTime:SizeMismatch", "tilmarn", 9, 11, {}};
  const ExpectedError orderSign = {"EMLRT:runTime:NegativeValue", "tilmarn", 15, 43, {}};
  auto bounds = [](int line, int column) {
    return ExpectedError{"EMLRT:runTime:IndexOutOfBounds", "tilmarn", line, column, {}};
  };
  std::vector<FailureCase> cases;
  cases.push_back({"T > 46340", shapes(46341, 0, 0, 0, 0, 0), pmaxsize, ""});
  cases.push_back({"horizon -1", shapes(2, 1, 0, 1, 0, -1), horizonSign, ""});
  // NaN is reported at the sign site, not as a non-integer, so the sign test comes first and is
  // one that NaN does not pass.
  cases.push_back({"horizon NaN", shapes(2, 1, 0, 1, 0, nan), horizonSign, ""});
  cases.push_back({"horizon 2.5", shapes(2, 1, 0, 1, 0, 2.5),
                   {"EMLRT:runTime:NonIntegerValue", "tilmarn", 8, 17, {}}, ""});
  // The value tested is M + 1 = -1. M = -1 is still valid and gives betamat no columns.
  cases.push_back({"M -2", shapes(2, 1, 0, 1, -2, 0), columnsSign, ""});
  cases.push_back({"M NaN", shapes(2, 1, 0, 1, nan, 0), columnsSign, ""});
  cases.push_back({"M 1.5", shapes(2, 1, 0, 1, 1.5, 0),
                   {"EMLRT:runTime:NonIntegerValue", "tilmarn", 8, 25, {}}, ""});
  // An ephimat without rows must still have s columns: 0 columns against 2 is a mismatch.
  cases.push_back({"ephimat 0 x 0",
                   {InputRecord::matrix(stackRows({kRow, kRow, kRow}), 3, 2),
                    InputRecord({}, {0, 0}), 0, 0},
                   mismatch, ""});
  cases.push_back({"s = 0", shapes(2, 0, 0, 0, 0, 0), orderSign, ""});
  // The identity has order s - 1 = 46341, whose square is beyond the int32 range; eye called
  // directly with 46341 fails at the same site.
  cases.push_back({"s = 46342", call(std::vector<double>(46342, 0.1), 1, {}, 0, 46342, 0, 0),
                   {"EMLRT:runTime:SizeOverflow", "eye", 1, 14, {{"tilmarn", 15}}}, ""});
  // Period 4 = T + horizon needs row 4, but only 3 rows exist.
  cases.push_back({"s = 1, no row for a period", call({0.5, 0.4, 0.3}, 3, {}, 0, 1, 0, 1),
                   bounds(13, 13), "phimatl"});
  // Period 3 finds its own row, the last of the 3, and fails in its first step, which needs row 4.
  cases.push_back({"s = 1, no row for a step", call({0.5, 0.4}, 2, {0.3}, 1, 1, 1, 1),
                   bounds(20, 18), "phimatl"});
  cases.push_back({"s = 2, no row for a period",
                   call(stackRows({kRow, kRow, kRow}), 3, {}, 0, 2, 0, 1), bounds(15, 22),
                   "phimatl"});
  cases.push_back({"s = 2, row 6 of 5 in period 4",
                   call(stackRows({kRow, kRow, kRow}), 3, stackRows({kRow, kRow}), 2, 2, 2, 1),
                   bounds(22, 27), "phimatl"});
  // With T = 0 beta has one place, so there is none for the period's first coefficient.
  cases.push_back({"T = 0 with a horizon", call({}, 0, {0.5}, 1, 1, 0, 1), bounds(17, 39),
                   "beta"});
  // beta has T + 1 = 3 places and step j fills place j + 2, so step 2 would need a fourth. When
  // there are periods to work through, M can be at most T - 1.
  cases.push_back({"M = T", call({0.5, 0.4}, 2, {0.3, 0.2}, 2, 1, 2, 0), bounds(25, 9), "beta"});

  // Inputs with several faults fail at the first of them.
  cases.push_back({"T > 46340 and horizon -1", shapes(46341, 0, 0, 0, 0, -1), pmaxsize, ""});
  cases.push_back({"horizon -1 and M 1.5", shapes(2, 1, 0, 1, 1.5, -1), horizonSign, ""});
  cases.push_back({"M -2 and mismatched columns", shapes(2, 1, 0, 2, -2, 0), columnsSign, ""});
  cases.push_back({"mismatched columns and s = 0", shapes(2, 0, 1, 1, 0, 0), mismatch, ""});
  cases.push_back({"s = 0 and no row for a period", shapes(2, 0, 0, 0, 0, 1), orderSign, ""});
  // The period's row is read before its coefficient is stored, so phimatl is named although beta
  // would be too short as well.
  cases.push_back({"no row and T = 0", shapes(0, 1, 0, 1, 0, 1), bounds(13, 13), "phimatl"});
  // Step 1 lacks both row 2 and a third place in beta; the row is read first.
  cases.push_back({"no row and M = T", call({0.5}, 1, {}, 0, 1, 1, 0), bounds(20, 18),
                   "phimatl"});
  for (const FailureCase& c : cases) expectFailure(c);
}

TEST(Tilmarn, RowCountsWhoseOutputsGrowBeyondTheLargestCapacityAreToldInTheCallersTerms) {
  // T*T passes the size test up to 46340, but the outputs' storage doubles
  // from 16 elements and passes 2147483647 once T passes 32768.
  for (int32_t rows : {32769, 40000}) {
    // 32768 * 32768 is exactly 2^30, a capacity that doubling reaches within the range. 32769 *
    // 32769 = 1073807361 is past it, and the next doubling is 2^31.
    Result r;
    RuntimeError error = captureError([&] { run(shapes(rows, 1, 0, 1, 0, 0), r); });
    testing_support::expectError(
        error, {"EMLRT:runTime:SizeOverflow", "tilmarn", 1, 33, {{"tilmarn", 6}}});
    const std::string expected =
        "phimat has " + std::to_string(rows) +
        " rows: the T-by-T outputs Xbeta and B grow by doubling their storage from 16 "
        "elements, which passes 2147483647 elements once T passes 32768 (size(phimat, 1) may "
        "be at most 32768).\nGrowing B to " +
        std::to_string(int64_t(rows) * rows) +
        " elements needs a capacity of 2147483648, above the maximum of 2147483647.";
    // Only the start of the message is compared, so text may follow it.
    EXPECT_EQ(expected, std::string(error.message).substr(0, expected.size()));
  }
}

TEST(Tilmarn, CountsBeyondTheInt32RangeAreRejectedBeforeAnyExtentIsSet) {
  // 2^31 is one more than the largest int32 value and is exact as a double, as are big - 1 and big
  // - 2 below.
  const double big = 2147483648.0;
  auto overflow = [](int line, int column) {
    return ExpectedError{"EMLRT:runTime:SizeOverflow", "tilmarn", line, column, {}};
  };
  std::vector<FailureCase> cases;
  cases.push_back({"horizon 2^31", shapes(2, 1, 0, 1, 0, big), overflow(8, 17), ""});
  cases.push_back({"M + 1 = 2^31", shapes(2, 1, 0, 1, big - 1, 0), overflow(8, 25), ""});
  // 1 + 2147483647 = 2^31 rows. Zero columns on both sides let the call pass the column comparison
  // and reach the sum.
  cases.push_back({"T + E = 2^31", shapes(1, 0, INT32_MAX, 0, 0, 0), overflow(9, 1), ""});
  cases.push_back({"T + horizon = 2^31", call({0.5, 0.4}, 2, {}, 0, 1, 0, big - 2),
                   overflow(11, 1), ""});
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.what);
    Result r;
    // Read after the inputs and the Result exist, so a difference can only come from the call
    // itself.
    const int64_t allocations = mexhostAllocationCount();
    RuntimeError error = captureError([&] { run(c.input, r); });
    testing_support::expectError(error, c.expected);
    EXPECT_EQ(allocations, mexhostAllocationCount());
    for (const OutputRecord* output : {&r.Xbeta, &r.B, &r.betamat}) {
      expectShape(*output, 0, 0, "output");
    }
  }

  // A count beyond the range waits for the failures tested before its use.
  expectFailure({"horizon -1 and M + 1 = 2^31", shapes(2, 1, 0, 1, big - 1, -1),
                 {"EMLRT:runTime:NegativeValue", "tilmarn", 8, 17, {}}, ""});
  // The columns, 0 against 1, are compared before the rows are added up.
  expectFailure({"mismatched columns and T + E = 2^31", shapes(1, 0, INT32_MAX, 1, 0, 0),
                 {"EMLRT:runTime:SizeMismatch", "tilmarn", 9, 11, {}}, ""});
}

TEST(Tilmarn, APeriodCountOf2147483647FitsButIsNeverCounted) {
  // T + horizon = T + E = 2147483647 with no coefficients: the loop guard
  // stops before period 1.
  expectFailure({"T + horizon = 2^31 - 1", shapes(1, 0, INT32_MAX - 1, 0, -1, INT32_MAX - 1),
                 {"Coder:toolbox:int_forloop_overflow", "eml_int_forloop_overflow_check", 87, 21,
                  {{"eml_int_forloop_overflow_check", 20}}},
                 ""});
}

TEST(Tilmarn, OnlyProductsOfOrderTwoAndMoreGoThroughTheBlas) {
  {
    // The block ends this recorder's life before the second one is created, so the two calls are
    // recorded apart.
    DgemmRecorder recorder;
    Result r;
    run(call({0.5, 0.4, 0.3}, 3, {0.2, 0.1, 0.05}, 3, 1, 2, 1), r);
    EXPECT_TRUE(recorder.calls().empty());
  }
  DgemmRecorder recorder;
  Result r;
  run(call(stackRows({kRow, kRow, kRow}), 3, stackRows({kRow, kRow, kRow}), 3, 2, 2, 1), r);
  ASSERT_EQ(8u, recorder.calls().size());  // 4 periods of 2 products
  for (const DgemmCall& c : recorder.calls()) {
    EXPECT_EQ('N', c.transa);
    EXPECT_EQ('N', c.transb);
    for (int64_t extent : {c.m, c.n, c.k, c.lda, c.ldb, c.ldc}) EXPECT_EQ(2, extent);
    EXPECT_EQ(1.0, c.alpha);
    // With a beta of 0 the BLAS overwrites the target without reading it, so its earlier contents
    // cannot enter the product.
    EXPECT_EQ(0.0, c.beta);
  }
}

// The identity routine and the product, called directly: their guards
// cannot fail inside the kernel.
TEST(TilmarnRoutines, IdentityChecksItsSizeAtTheLibrarySites) {
  const CallFrame root{nullptr, nullptr, nullptr};
  OutputRecord identity;
  eye(&root, 3, identity.get());
  expectSameBits({1, 0, 0, 0, 1, 0, 0, 0, 1}, identity.values());

  struct Case {
    double n;
    ExpectedError expected;
  };
  // The last three sizes fail for different reasons: 3e9 is no int32 extent, -1 is an integer in
  // range but negative, and 46341 is a valid extent whose square is not a valid element count.
  const std::vector<Case> cases = {
      {std::numeric_limits<double>::quiet_NaN(),
       {"Coder:MATLAB:NonIntegerInput", "eml_assert_valid_size_arg", 50, 23, {{"eye", 49}}}},
      {3e9, {"Coder:MATLAB:pmaxsize", "eml_assert_valid_size_arg", 56, 15, {{"eye", 49}}}},
      {-1, {"EMLRT:runTime:NegativeValue", "eye", 88, 11, {}}},
      {46341, {"EMLRT:runTime:SizeOverflow", "eye", 1, 14, {}}},
  };
  for (const Case& c : cases) {
    OutputRecord target;
    RuntimeError error = captureError([&] { eye(&root, c.n, target.get()); });
    testing_support::expectError(error, c.expected);
  }
}

// A is the left factor. F holds the right factor column-major and must have exactly rows * columns
// values, because multiply sizes the record by the extents but fills it by the length of F.
struct Operands {
  InputRecord A;
  std::vector<double> F;
  int32_T rows, columns;
};

void multiply(const Operands& o, OutputRecord& F) {
  // Static, so the site's address stays valid after this function has returned or thrown.
  static const ErrorSiteInfo growth = {1, 1, "test", ""};
  const CallFrame root{nullptr, nullptr, nullptr};
  resize2D(&root, F.get(), o.rows, o.columns, &growth);
  for (size_t k = 0; k < o.F.size(); ++k) F.get()->data[k] = o.F[k];
  // The work records must outlive the call, since ProductWork is built from what their get()
  // returns.
  OutputRecord copy, loopProduct;
  ProductWork work{copy.get(), loopProduct.get()};
  // F is both the right factor and the result: on return it holds A * F with the extents of the
  // product.
  premultiply(&root, o.A.get(), F.get(), work, growth);
}

TEST(TilmarnRoutines, ProductTakesTheLoopForOneInnerColumnAndTheBlasOtherwise) {
  {
    DgemmRecorder recorder;
    OutputRecord F;
    // A is 3 by 1 and F is 1 by 2, so F has to grow from 2 to 6 elements; its columns become 7 and
    // 11 times {2, 3, 5}.
    multiply({InputRecord::matrix({2, 3, 5}, 3, 1), {7, 11}, 1, 2}, F);
    EXPECT_TRUE(recorder.calls().empty());
    expectShape(F, 3, 2, "loop product");
    expectSameBits({14, 21, 35, 22, 33, 55}, F.values());
  }
  DgemmRecorder recorder;
  OutputRecord F;
  // A = [1 3; 2 4] and F = [1 0 1; 0 1 1]. The first two columns of the product repeat A and the
  // third is their sum, {4, 6}.
  multiply({InputRecord::matrix({1, 2, 3, 4}, 2, 2), {1, 0, 0, 1, 1, 1}, 2, 3}, F);
  ASSERT_EQ(1u, recorder.calls().size());
  const DgemmCall& c = recorder.calls()[0];
  EXPECT_EQ((std::vector<int64_t>{2, 3, 2, 2, 2, 2}),
            (std::vector<int64_t>{c.m, c.n, c.k, c.lda, c.ldb, c.ldc}));
  expectShape(F, 2, 3, "BLAS product");
  expectSameBits({1, 2, 3, 4, 4, 6}, F.values());
}

TEST(TilmarnRoutines, ProductRejectsDisagreeingInnerDimensions) {
  const ExpectedError scalar = {"Coder:toolbox:mtimes_noDynamicScalarExpansion",
                                "eml_mtimes_helper", 98, 23, {{"eml_mtimes_helper", 21}}};
  const ExpectedError inner = {"Coder:MATLAB:innerdim", "eml_mtimes_helper", 103, 23,
                               {{"eml_mtimes_helper", 21}}};
  struct Case {
    Operands operands;
    ExpectedError expected;
  };
  std::vector<Case> cases;
  // A 1-by-1 factor is not expanded over the other operand; it gets its own error, whichever side
  // it is on. A has one column here, the shape that otherwise takes the loop, so the check covers
  // that path too.
  cases.push_back({{InputRecord::matrix({2}, 1, 1), {1, 2, 3, 4}, 2, 2}, scalar});
  cases.push_back({{InputRecord::matrix({1, 2}, 1, 2), {5}, 1, 1}, scalar});
  // Three columns meet two rows and neither factor is 1 by 1, so the general dimension error
  // applies.
  cases.push_back({{InputRecord::matrix(std::vector<double>(6, 1), 2, 3), {1, 2, 3, 4}, 2, 2},
                   inner});
  for (const Case& c : cases) {
    OutputRecord F;
    RuntimeError error = captureError([&] { multiply(c.operands, F); });
    testing_support::expectError(error, c.expected);
  }
}

}  // namespace
