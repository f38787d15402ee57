// The reference product behind the dgemm shim's fallback and the Windows
// host's libmwblas.dll. Small whole numbers keep every product exact, so
// each case is compared with plain arithmetic whatever the loop order.
#include "reference_dgemm/reference_dgemm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// A column-major matrix stored with `padding` unused rows below it, so that
// a leading dimension mixed up with a row count shows.
struct Stored {
  // Members are initialized in this order, and the size of values is computed from ld, so ld must
  // stay declared before values.
  int64_T rows, columns, ld;
  std::vector<double> values;
  Stored(int64_T r, int64_T c, int64_T padding, double seed)
      : rows(r), columns(c), ld(r + padding), values(size_t(ld * c), 0.0) {
    // Entries change by 1 down a column and by -2 along a row, so swapped indices show: with seed
    // 1, (1, 0) holds 2 and (0, 1) holds -1. Padding rows keep their 0.
    for (int64_T j = 0; j < c; ++j) {
      for (int64_T i = 0; i < r; ++i) values[size_t(i + j * ld)] = seed + double(i) - 2.0 * double(j);
    }
  }
  double at(int64_T i, int64_T j) const { return values[size_t(i + j * ld)]; }
};

// Every letter but N and n counts as transposed, so this is meant for valid letters only. For real
// matrices, C and T mean the same.
bool transposed(char operation) { return operation != 'N' && operation != 'n'; }

// op(X)(i, j) from the stored X.
double op(char operation, const Stored& x, int64_T i, int64_T j) {
  return transposed(operation) ? x.at(j, i) : x.at(i, j);
}

TEST(ReferenceDgemm, EveryOperationPairMatchesTheDefinition) {
  // The three sizes differ so that a mixed-up dimension changes the result or the stride.
  const int64_T m = 2, n = 3, k = 4;
  const double alpha = 2.0, beta = 0.5;
  for (char transa : {'N', 'T', 'c'}) {
    for (char transb : {'n', 't', 'C'}) {
      SCOPED_TRACE(std::string(1, transa) + transb);
      const bool ta = transposed(transa);
      const bool tb = transposed(transb);
      // The stored shape is the reverse of the one op gives: for N, A is 2 x 4 with leading
      // dimension 3; for T, it is 4 x 2 with leading dimension 5.
      const Stored a(ta ? k : m, ta ? m : k, 1, 1.0);
      const Stored b(tb ? n : k, tb ? k : n, 2, -3.0);
      Stored c(m, n, 1, 4.0);
      // The product overwrites C, so the beta term needs its earlier values.
      const Stored before = c;
      referenceDgemm(transa, transb, m, n, k, alpha, a.values.data(), a.ld, b.values.data(),
                     b.ld, beta, c.values.data(), c.ld);
      for (int64_T j = 0; j < n; ++j) {
        for (int64_T i = 0; i < m; ++i) {
          double sum = 0.0;
          for (int64_T l = 0; l < k; ++l) {
            sum += op(transa, a, i, l) * op(transb, b, l, j);
          }
          // Exact equality holds because halves of small whole numbers are exact too. For N and n
          // at (0, 0), the sum is -3 + 2 + 3 + 0 = 2, so C becomes 2 * 2 + 0.5 * 4 = 6.
          EXPECT_EQ(alpha * sum + beta * before.at(i, j), c.at(i, j)) << i << ", " << j;
        }
      }
      // The padding rows are never written.
      for (int64_T j = 0; j < n; ++j) EXPECT_EQ(0.0, c.values[size_t(m + j * c.ld)]);
    }
  }
}

TEST(ReferenceDgemm, ScalingCasesFollowTheBlasRules) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // B is the identity, so with alpha 1 and beta 0 the result is A itself.
  const std::vector<double> a = {1, 2, 3, 4}, b = {1, 0, 0, 1};
  // A NaN survives multiplication by 0, so a product that read this matrix would leave its mark in
  // C even with alpha 0.
  const std::vector<double> withNaN = {nan, 2, 3, 4};
  struct Case {
    const char* what;
    int64_T k;
    double alpha, beta;
    const std::vector<double>* a;
    std::vector<double> c, expected;
  };
  const std::vector<Case> cases = {
      {"beta 0 clears C, NaN included", 2, 1, 0, &a, {nan, nan, nan, nan}, {1, 2, 3, 4}},
      {"alpha 0 scales C and never reads A", 2, 0, 2, &withNaN, {1, 2, 3, 4}, {2, 4, 6, 8}},
      {"alpha 0, beta 0 clears C", 2, 0, 0, &withNaN, {nan, 1, 2, 3}, {0, 0, 0, 0}},
      {"alpha 0, beta 1 leaves C", 2, 0, 1, &withNaN, {nan, 1, 2, 3}, {nan, 1, 2, 3}},
      {"k 0 scales C", 0, 1, 3, &withNaN, {1, 2, 3, 4}, {3, 6, 9, 12}},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    std::vector<double> c = t.c;
    referenceDgemm('N', 'N', 2, 2, t.k, t.alpha, t.a->data(), 2, b.data(), 2, t.beta, c.data(), 2);
    for (size_t e = 0; e < c.size(); ++e) {
      // NaN compares unequal to itself, so an expected NaN needs its own test.
      if (std::isnan(t.expected[e])) {
        EXPECT_TRUE(std::isnan(c[e])) << e;
      } else {
        EXPECT_EQ(t.expected[e], c[e]) << e;
      }
    }
  }
}

TEST(ReferenceDgemm, InvalidArgumentsLeaveCUntouched) {
  const std::vector<double> a = {1, 2, 3, 4}, b = {1, 2, 3, 4};
  struct Case {
    const char* what;
    char transa;
    int64_T m, lda, ldc;
  };
  // Each case breaks one argument and keeps the rest valid, so no other check can account for the
  // refusal.
  const std::vector<Case> cases = {
      {"unknown operation", 'X', 2, 2, 2},
      {"negative rows", 'N', -1, 2, 2},
      {"lda below the rows of A", 'N', 2, 1, 2},
      {"ldc below the rows of C", 'N', 2, 2, 1},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    // With beta 0, a call that went ahead would store 7, 10, 15, 22. The first entry would match
    // by chance, but the others would not.
    std::vector<double> c = {7, 7, 7, 7};
    referenceDgemm(t.transa, 'N', t.m, 2, 2, 1.0, a.data(), t.lda, b.data(), 2, 0.0, c.data(),
                   t.ldc);
    // The extra parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ((std::vector<double>{7, 7, 7, 7}), c);
  }
}

}  // namespace
