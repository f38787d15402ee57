// orvane, orvanen and eig against values computed apart from this code.
//
// The expected bits come from roots_reference.py, which follows the
// written rules of the roots kernels (companion matrix, permutation
// balancing, Hessenberg reduction, QZ iteration, moduli by a correctly
// rounded hypot, their maximum) in plain IEEE doubles, and from mpmath at
// 120 digits for the true moduli. Regenerate the tables with
//   python3 tests/kernels/generate_roots_tables.py
// (needs python3-mpmath); the tests themselves need no Python.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "eigenvalues/qz/eig.h"
#include "fixtures/records.h"
#include "mexhost.h"
#include "roots/orvane.h"
#include "roots/orvanen.h"
#include "support/complex_records.h"
#include "support/same_bits.h"

namespace {

using testing_support::ComplexMatrix;
using testing_support::ComplexResult;
using testing_support::InputRecord;

const double kNaN = std::numeric_limits<double>::quiet_NaN();

struct ReferenceRow {
  const char* name;
  int p;
  int passesPerRow;
  std::vector<double> parvec;
  double largest;
  int largestWarnings;
  double verdict;
  int verdictWarnings;
};

const ReferenceRow kReference[] = {
#include "root_modulus_reference.inc"
};

struct EigRow {
  const char* name;
  std::vector<double> ratios;
  std::vector<double> eigenvalues;  // re, im, re, im, ...
  int warned;
};

const EigRow kEig[] = {
#include "eig_reference.inc"
};

struct TruthRow {
  const char* name;
  int p;
  std::vector<double> coefficients;
  double largest;
};

const TruthRow kTruth[] = {
#include "root_modulus_truth.inc"
};

using Kernel = real_T (*)(const CallFrame*, const emxDynArray_real_T*, real_T);

// The kernel's result and the warnings it issued, all of them
// "MATLAB:eig:NoConvergence".
struct Outcome {
  double value;
  int warnings;
};

Outcome call(Kernel kernel, const std::vector<double>& parvec, int p) {
  InputRecord input = InputRecord::column(parvec);
  const CallFrame root{nullptr, nullptr, nullptr};
  mexhostClearWarnings();
  const double value = kernel(&root, input.get(), p);
  const int warnings = mexhostWarningCount();
  if (warnings > 0) {
    EXPECT_STREQ("MATLAB:eig:NoConvergence", mexhostLastWarningId());
  }
  return {value, warnings};
}

bool sameBits(double expected, double actual) {
  if (std::isnan(expected)) return std::isnan(actual);
  return std::memcmp(&expected, &actual, sizeof expected) == 0;
}

// The pass limit of the QZ iteration, for one scope.
struct PassLimit {
  explicit PassLimit(int passes) { setQzPassesPerRow(passes); }
  ~PassLimit() { setQzPassesPerRow(kQzPassesPerRow); }
};

TEST(RootModulusReference, KernelsGiveTheReferenceBits) {
  for (const ReferenceRow& row : kReference) {
    SCOPED_TRACE(testing::Message() << row.name << ", p = " << row.p);
    PassLimit limit(row.passesPerRow);
    const Outcome largest = call(orvane, row.parvec, row.p);
    EXPECT_PRED2(sameBits, row.largest, largest.value);
    EXPECT_EQ(row.largestWarnings, largest.warnings);
    const Outcome verdict = call(orvanen, row.parvec, row.p);
    EXPECT_EQ(row.verdict, verdict.value);
    EXPECT_EQ(row.verdictWarnings, verdict.warnings);
  }
}

// With fewer passes the iteration gives up on some periods: one warning
// for each, their unfound roots NaN and left out of the maximum, the call
// going on to the next period.
TEST(RootModulusReference, PeriodsThatDoNotConvergeWarnOnceEach) {
  int rows = 0;
  for (const ReferenceRow& row : kReference) {
    if (row.passesPerRow == 30) continue;
    ++rows;
    const int periods = int(row.parvec.size()) / row.p;
    EXPECT_GT(row.largestWarnings, 0) << row.name;
    EXPECT_LT(row.largestWarnings, periods) << row.name;
  }
  EXPECT_GT(rows, 0);
}

TEST(EigReference, CompanionMatricesGiveTheReferenceBits) {
  for (const EigRow& row : kEig) {
    SCOPED_TRACE(row.name);
    const int32_T n = int32_T(row.ratios.size());
    std::vector<creal_T> values(size_t(n) * n, creal_T{0.0, 0.0});
    for (int32_T k = 0; k < n; ++k) {
      values[size_t(n) * k] = creal_T{-row.ratios[k], 0.0};
      if (k + 1 < n) values[size_t(n) * k + k + 1] = creal_T{1.0, 0.0};
    }
    ComplexMatrix A(values, n);
    ComplexResult e;
    const CallFrame root{nullptr, nullptr, nullptr};
    mexhostClearWarnings();
    eig(&root, A.get(), e.get());
    EXPECT_EQ(row.warned, mexhostWarningCount());
    std::vector<creal_T> expected;
    for (size_t k = 0; k < row.eigenvalues.size(); k += 2) {
      expected.push_back(creal_T{row.eigenvalues[k], row.eigenvalues[k + 1]});
    }
    testing_support::expectSameBits(expected, e.values());
  }
}

// Around the norm at which the iteration would take every subdiagonal one
// for negligible: the largest modulus within 1e-10 of the truth, and the
// verdict that goes with it.
TEST(RootModulusTruth, LargeCoefficientsGiveTheTrueLargestModulus) {
  for (const TruthRow& row : kTruth) {
    SCOPED_TRACE(testing::Message() << row.name << ", p = " << row.p);
    const double largest = call(orvane, row.coefficients, row.p).value;
    EXPECT_LE(std::fabs(largest - row.largest), 1e-10 * row.largest) << largest;
    EXPECT_EQ(row.largest < 1.0 ? 1.0 : 0.0, call(orvanen, row.coefficients, row.p).value);
  }
}

}  // namespace
