// The eigenvalue driver and its steps: norm, scaling, balancing,
// Hessenberg reduction, the division of alpha by beta.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "eigenvalues/qz/eig.h"
#include "eigenvalues/qz/eml_warning.h"
#include "mexhost.h"
#include "support/complex_records.h"
#include "support/same_bits.h"

namespace {

using testing_support::ComplexMatrix;
using testing_support::ComplexResult;
using testing_support::expectEachFound;
using testing_support::expectSameBits;

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Entries are given column by column, so for n = 2 values[1] is row 2, column 1. The root frame
// has neither a caller nor a call site.
std::vector<creal_T> eigenvalues(std::vector<creal_T> values, int32_T n) {
  ComplexMatrix A(std::move(values), n);
  ComplexResult e;
  const CallFrame root{nullptr, nullptr, nullptr};
  eig(&root, A.get(), e.get());
  return e.values();
}

TEST(Eig, OneByOneIsItsEntryWhereNoScalingIsNeeded) {
  // Entries of size 2^-459 and 2^459 must still come back bit for bit. The 1e-300 and -1e300 below
  // lie outside that span and get a tolerance instead.
  for (creal_T a : {creal_T{0, 0}, creal_T{-2.5, 0}, creal_T{3, -4},
                    creal_T{std::ldexp(1.0, -459), 0}, creal_T{0, -std::ldexp(1.0, 459)}}) {
    expectSameBits({a}, eigenvalues({a}, 1));
  }
  // Scaled there and back: right up to the last bit.
  for (double a : {1e-300, -1e300}) {
    std::vector<creal_T> e = eigenvalues({{a, 0}}, 1);
    // The tolerance takes the absolute value because a is negative in the second round. 4e-16 is
    // less than two units of the relative spacing 2.2e-16.
    EXPECT_NEAR(a, e[0].re, std::fabs(a) * 4e-16);
  }
}

TEST(Eig, TriangularMatricesGiveTheirDiagonalInPlace) {
  // Upper triangular: the row search isolates every row.
  expectSameBits({{1, 1}, {-2, 0}, {0, 3}},
                 eigenvalues({{1, 1}, {0, 0}, {0, 0}, {5, 0}, {-2, 0}, {0, 0}, {7, 7}, {8, 0}, {0, 3}}, 3));
  // The result keeps the order of the diagonal, 4 before 2: eigenvalues that are split off without
  // iterating are not sorted.
  expectSameBits({{4, 0}, {2, 0}}, eigenvalues({{4, 0}, {0, 0}, {0, 0}, {2, 0}}, 2));
}

TEST(Eig, SwapMatrixGivesMinusOneAndOne) {
  expectSameBits({{-1, 0}, {1, 0}}, eigenvalues({{0, 0}, {1, 0}, {1, 0}, {0, 0}}, 2));
}

TEST(Eig, ExtremeNormsAreScaledForTheIterationAndBack) {
  // All three sizes lie outside 2^-459 to 2^459: 1e-150 is about 2^-498 and 1e200 about 2^664. The
  // eigenvalues are -scale and scale, in the same order as for the unscaled swap matrix.
  for (double scale : {1e-150, 1e-300, 1e200}) {
    std::vector<creal_T> e =
        eigenvalues({{0, 0}, {scale, 0}, {scale, 0}, {0, 0}}, 2);
    EXPECT_NEAR(-scale, e[0].re, scale * 1e-15) << scale;
    EXPECT_NEAR(scale, e[1].re, scale * 1e-15) << scale;
    EXPECT_EQ(0.0, e[0].im);
  }
}

TEST(Eig, NonFiniteEntriesGiveNaNEverywhereWithoutWarning) {
  // The count is compared with its value on entry, not with zero, since warnings from tests run
  // earlier may still be counted.
  const int before = mexhostWarningCount();
  for (double bad : {kNaN, HUGE_VAL}) {
    // The bad entry is at row 2, column 1, off the diagonal, yet both eigenvalues must become NaN
    // with a zero imaginary part.
    expectSameBits({{kNaN, 0}, {kNaN, 0}}, eigenvalues({{1, 0}, {bad, 0}, {1, 0}, {2, 0}}, 2));
  }
  EXPECT_EQ(before, mexhostWarningCount());
}

TEST(Eig, GeneralComplexMatrix) {
  // A = V diag(1 + i, -2, 0.5) V^-1 with V unit lower triangular.
  const std::complex<double> d[3] = {{1, 1}, -2.0, 0.5};
  const std::complex<double> l21 = 2, l31 = {0, 1}, l32 = -1;
  // V = [1 0 0; l21 1 0; l31 l32 1], V^-1 = [1 0 0; -l21 1 0; l21 l32 - l31, -l32, 1].
  const std::complex<double> V[3][3] = {{1, 0, 0}, {l21, 1, 0}, {l31, l32, 1}};
  // W undoes V exactly. Entry (3, 1) of V W is l31 - l32 l21 + (l21 l32 - l31) = 0, where the last
  // term is -2 - i.
  const std::complex<double> W[3][3] = {{1, 0, 0}, {-l21, 1, 0}, {l21 * l32 - l31, -l32, 1}};
  std::vector<creal_T> values(9);
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      std::complex<double> sum = 0;
      for (int k = 0; k < 3; ++k) sum += V[i][k] * d[k] * W[k][j];
      // A is V diag(d) W, a similarity, so its eigenvalues are the entries of d up to the rounding
      // of these sums and of the driver.
      values[i + 3 * j] = creal_T{sum.real(), sum.imag()};
    }
  }
  std::vector<creal_T> e = eigenvalues(values, 3);
  expectEachFound(d, e, 1e-13);
}

// The balancing of a 3 x 3 H, in place: the active block and rscale.
struct Balancing {
  // Both bounds are 1-based and inclusive. An rscale entry outside them names the row and column
  // its index was exchanged with: {0, 0, 2} with ihi = 2 says that 3 was exchanged with 2.
  int32_T ilo = 0;
  int32_T ihi = 0;
  std::vector<int32_T> rscale;
};

Balancing balance(ComplexMatrix& H) {
  emxDynArray_int32_T* rscale = nullptr;
  const CallFrame root{nullptr, nullptr, nullptr};
  static const ErrorSiteInfo site = {1, 1, "test", ""};
  emxInit_int32_T(&root, &rscale, 1, &site, false);
  Balancing b;
  eml_matlab_zggbal(&root, H.get(), &b.ilo, &b.ihi, rscale);
  // Three entries are copied whatever the size of H, so callers must pass a matrix of order 3. The
  // copy has to come before the array is freed.
  b.rscale.assign(rscale->data, rscale->data + 3);
  emxFree_int32_T(&rscale);
  return b;
}

TEST(Zggbal, RowSearchMovesAnIsolatedRowToTheBottom) {
  // Row 2 is zero off the diagonal: rows and columns 2 and 3 are exchanged.
  ComplexMatrix H({{1, 0}, {0, 0}, {7, 0}, {2, 0}, {5, 0}, {8, 0}, {3, 0}, {0, 0}, {9, 0}}, 3);
  const Balancing b = balance(H);
  EXPECT_EQ(1, b.ilo);
  EXPECT_EQ(2, b.ihi);
  EXPECT_EQ((std::vector<int32_T>{0, 0, 2}), b.rscale);
  // H is [1 2 3; 0 5 0; 7 8 9]. Exchanging rows 2 and 3 and then columns 2 and 3 brings the
  // isolated 5 to the corner and leaves [1 3; 7 9] as the active block.
  const double expected[3][3] = {{1, 3, 2}, {7, 9, 8}, {0, 0, 5}};
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(expected[i - 1][j - 1], H.at(i, j).re) << i << j;
  }
}

TEST(Zggbal, ColumnSearchesAfterRowSearches) {
  struct Case {
    const char* what;
    std::vector<creal_T> values;
    int32_T ilo, ihi;
    std::vector<int32_T> rscale;
  };
  // The last case traced: in [1 0 0; 2 3 0; 4 5 6] only row 1 is zero off the diagonal, so it is
  // exchanged with row 3 and rscale(3) = 1. That leaves [6 5 4; 0 3 2; 0 0 1], where row 2 and
  // then row 1 isolate in place, giving {1, 2, 1}.
  const std::vector<Case> cases = {
      {"column 1 is zero below the diagonal, nothing else isolates",
       {{1, 0}, {0, 0}, {0, 0}, {2, 0}, {4, 0}, {6, 0}, {3, 0}, {5, 0}, {7, 0}}, 2, 3, {1, 0, 0}},
      {"column 2 isolates and is exchanged with column 1",
       {{1, 0}, {1, 0}, {1, 0}, {0, 0}, {2, 0}, {0, 0}, {1, 0}, {0, 0}, {3, 0}}, 2, 3, {2, 0, 0}},
      {"upper triangular: every row in place, ihi comes down to 1",
       {{1, 0}, {0, 0}, {0, 0}, {1, 0}, {2, 0}, {0, 0}, {1, 0}, {1, 0}, {3, 0}}, 1, 1, {1, 2, 3}},
      {"lower triangular: row 1 goes to the bottom first",
       {{1, 0}, {2, 0}, {4, 0}, {0, 0}, {3, 0}, {5, 0}, {0, 0}, {0, 0}, {6, 0}}, 1, 1, {1, 2, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ComplexMatrix H(c.values, 3);
    const Balancing b = balance(H);
    EXPECT_EQ(c.ilo, b.ilo);
    EXPECT_EQ(c.ihi, b.ihi);
    EXPECT_EQ(c.rscale, b.rscale);
  }
}

TEST(Zgghrd, ReducesTheActiveBlockToHessenbergFormKeepingItsNorm) {
  const int32_T n = 5;
  std::vector<creal_T> values(n * n);
  for (int32_T k = 0; k < n * n; ++k) values[k] = creal_T{std::sin(1.0 + k), std::cos(3.0 * k)};
  ComplexMatrix H(values, n);
  // The block starts at 2 so that row 1 and column 1 can show that nothing outside it is touched.
  // The rotations are unitary and act on both sides, so the sum of squares inside the block must
  // survive up to rounding.
  eml_matlab_zgghrd(2, 5, H.get());
  double before = 0, after = 0;
  for (int32_T i = 2; i <= 5; ++i) {
    for (int32_T j = 2; j <= 5; ++j) {
      const creal_T h = H.at(i, j);
      const creal_T a = values[(i - 1) + n * (j - 1)];
      before += a.re * a.re + a.im * a.im;
      after += h.re * h.re + h.im * h.im;
      if (i > j + 1) {
        EXPECT_EQ(0.0, h.re) << i << j;
        EXPECT_EQ(0.0, h.im) << i << j;
      }
    }
  }
  EXPECT_NEAR(before, after, 1e-13 * before);
  for (int32_T k = 1; k <= n; ++k) {  // row 1 and column 1 are outside the block
    EXPECT_EQ(values[n * (k - 1)].re, H.at(1, k).re) << k;
    EXPECT_EQ(values[k - 1].re, H.at(k, 1).re) << k;
  }
}

// Every step of the reduction, rotating whatever it generates.
void reduceStepByStep(int32_T ilo, int32_T ihi, emxDynArray_creal_T* H) {
  // This is the reference for the skipping test: it applies the rotation even where the entry to
  // be removed is already zero. It changes H in place and takes 1-based, inclusive bounds.
  auto at = [&](int32_T i, int32_T j) -> creal_T& {
    return H->data[(i - 1) + H->size[0] * (j - 1)];
  };
  for (int32_T jcol = ilo; jcol <= ihi - 2; ++jcol) {
    // Going from the bottom up keeps the zeros already made: the next rotation mixes rows jrow - 2
    // and jrow - 1 and leaves row jrow alone.
    for (int32_T jrow = ihi; jrow >= jcol + 2; --jrow) {
      real_T c;
      creal_T s, r;
      eml_matlab_zlartg(at(jrow - 1, jcol), at(jrow, jcol), &c, &s, &r);
      at(jrow - 1, jcol) = r;
      at(jrow, jcol) = creal_T{0.0, 0.0};
      // Column jcol is left out because its two entries were just set directly. Setting the lower
      // one to zero, not computing it, keeps rounding residue out of it.
      eml_zrot_rows(H, c, s, jrow - 1, jrow, jcol + 1, ihi);
      // The columns get the matching rotation, with s negated and the pair named in reverse, so
      // that each step is a similarity and keeps the eigenvalues.
      s = creal_T{-s.re, -s.im};
      eml_zrot_cols(H, c, s, jrow, jrow - 1, ilo, ihi);
    }
  }
}

// The reduction passes over steps that would change nothing; the matrix
// it leaves must be the step-by-step one to the last bit, the sign of
// every zero included.
TEST(Zgghrd, SkippedStepsLeaveTheMatrixOfTheFullReduction) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> uniform(-1.0, 1.0);
  const double negativeZero = -0.0;
  // The order runs from 3 to 12, over six patterns and two values of ilo. The combinations repeat
  // after 60 trials, so each one that occurs is met twice, with new random numbers.
  for (int trial = 0; trial < 120; ++trial) {
    const int32_T n = 3 + trial % 10;
    std::vector<creal_T> values(size_t(n) * n, creal_T{0.0, 0.0});
    auto at = [&](int32_T i, int32_T j) -> creal_T& { return values[(i - 1) + n * (j - 1)]; };
    for (int32_T k = 1; k <= n; ++k) at(1, k) = creal_T{uniform(random), 0.0};
    for (int32_T k = 1; k < n; ++k) at(k + 1, k) = creal_T{1.0, 0.0};
    switch (trial % 6) {
      case 0: break;  // a companion matrix: every step is skipped
      case 1: at(1, 2).re = negativeZero; break;  // a -0 that rotations may turn into +0
      case 2: at(n, 1) = creal_T{uniform(random), uniform(random)}; break;  // rotates at once
      case 3: at(n, n - 2) = creal_T{0.0, uniform(random)}; break;  // skips, then rotates
      case 4:  // a large entry above a zero, whose small part the rotation's scaling loses
        // Bringing 2^600 near 1 would take the imaginary part to about 2^-1300, far below the
        // smallest subnormal, 2^-1074. A rotation with a zero below can therefore still change
        // this entry.
        at(3, 2) = creal_T{std::ldexp(1.0, 600), std::ldexp(1.0, -700)};
        break;
      case 5:
        for (creal_T& v : values) v = creal_T{uniform(random), uniform(random)};
        break;
    }
    ComplexMatrix reduced(values, n);
    ComplexMatrix expected(values, n);
    // With ilo = 2 column 1 is outside the block, so the entry case 2 puts at (n, 1) causes a
    // rotation only when ilo is 1.
    const int32_T ilo = 1 + (trial / 6) % 2;
    eml_matlab_zgghrd(ilo, n, reduced.get());
    reduceStepByStep(ilo, n, expected.get());
    std::vector<creal_T> a, b;
    for (int32_T j = 1; j <= n; ++j) {
      for (int32_T i = 1; i <= n; ++i) {
        a.push_back(expected.at(i, j));
        b.push_back(reduced.at(i, j));
      }
    }
    SCOPED_TRACE("trial " + std::to_string(trial));
    expectSameBits(a, b);
  }
}

TEST(Zlascl, ScalesInOneStepOrInSeveral) {
  ComplexMatrix X({{1, -3}, {0.5, 0}, {0, 0}, {-8, 2}}, 2);
  eml_matlab_zlascl(4.0, 1.0, X.get());
  expectSameBits({{0.25, -0.75}, {0.125, 0}, {0, 0}, {-2, 0.5}},
                 {X.at(1, 1), X.at(2, 1), X.at(1, 2), X.at(2, 2)});
  // cto / cfrom = 1e-600 underflows; in steps of 2^-969 the product does not.
  ComplexMatrix Y({{1e300, 0}}, 1);
  eml_matlab_zlascl(1e300, 1e-300, Y.get());
  // The tolerances here and for Z are 1e-13 of the expected result. 1e-313 is itself subnormal but
  // still representable.
  EXPECT_NEAR(1e-300, Y.at(1, 1).re, 1e-313);
  ComplexMatrix Z({{1e-300, 0}}, 1);
  eml_matlab_zlascl(1e-300, 1e300, Z.get());
  EXPECT_NEAR(1e300, Z.at(1, 1).re, 1e287);
}

TEST(Zlangem, LargestModulusOrNaN) {
  ComplexMatrix X({{3, 4}, {-6, 0}, {0, 0}, {1, 1}}, 2);
  // The modulus of 3 + 4i is 5, so -6 wins. Adding the sizes of the parts would give 7 instead.
  EXPECT_EQ(6.0, eml_matlab_zlangeM(X.get()));
  ComplexMatrix Y({{3, 4}, {HUGE_VAL, 0}, {kNaN, 0}, {1, 1}}, 2);
  // The infinity comes before the NaN in column order, and the NaN must still decide the result.
  EXPECT_TRUE(std::isnan(eml_matlab_zlangeM(Y.get())));
}

TEST(EmlDiv, EveryCaseOfTheDivisionTable) {
  struct Case {
    const char* what;
    creal_T x, y, quotient;
  };
  // The quotients are exact in binary or leave x unchanged, so bits can be compared: (2 + i)(3 +
  // i) = 5 + 5i. For 6i by -4 the real part is expected as +0, though 0 / -4 would give -0.
  const std::vector<Case> cases = {
      {"real by real", {6, 0}, {4, 0}, {1.5, 0}},
      {"imaginary by real", {0, 6}, {-4, 0}, {0, -1.5}},
      {"complex by real", {6, -2}, {4, 0}, {1.5, -0.5}},
      {"by 1: unchanged", {-0.1, 0.3}, {1, 0}, {-0.1, 0.3}},
      {"imaginary by imaginary", {0, 6}, {0, 3}, {2, 0}},
      {"real by imaginary", {6, 0}, {0, 3}, {0, -2}},
      {"complex by imaginary", {6, 3}, {0, 3}, {1, -2}},
      {"|y.re| > |y.im|", {5, 5}, {2, 1}, {3, 1}},
      {"|y.re| = |y.im|", {2, 0}, {1, 1}, {1, -1}},
      {"|y.re| = |y.im|, negative parts", {0, 4}, {-2, -2}, {-1, -1}},
      {"|y.re| < |y.im|", {5, 5}, {1, 2}, {3, -1}},
      {"NaN by NaN", {kNaN, 0}, {kNaN, 0}, {kNaN, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    expectSameBits({c.quotient}, {eml_div(c.x, c.y)});
  }
}

TEST(EmlWarning, ReachesTheHostWithItsIdentifierAndReturns) {
  // Clearing first makes the count of exactly 1 below mean this warning alone. Reaching those
  // checks also shows that the call returned.
  mexhostClearWarnings();
  static const CallSiteInfo site = {71, "eig", "eig.m"};
  const CallFrame root{nullptr, nullptr, nullptr};
  const CallFrame frame = nestedFrame(&root, &site);
  eml_warning(&frame, kNoConvergenceWarning);
  EXPECT_STREQ("MATLAB:eig:NoConvergence", mexhostLastWarningId());
  EXPECT_EQ(1, mexhostWarningCount());
}

}  // namespace
