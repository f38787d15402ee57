// The steps of the real eigenvalue routine, each against the invariant it
// must keep: balancing is a permutation followed by an exact power-of-two
// diagonal similarity of the block, leaving it triangular outside the
// block and its rows and columns of comparable norm; the Hessenberg
// reduction is Q' A Q with Q orthogonal and zeros below the subdiagonal;
// the standard form of a 2 x 2 block is a rotation of it, of the standard
// shape, with its eigenvalues.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "eigenvalues/hessenberg_qr/real_eigenvalue_steps.h"

namespace {

// A column-major n x n matrix, indexed from 1 like the routines.
struct Matrix {
  int32_T n;
  std::vector<double> a;
  explicit Matrix(int32_T order) : n(order), a(size_t(order) * order, 0.0) {}
  double& operator()(int32_T i, int32_T j) { return a[size_t(i - 1) + size_t(j - 1) * n]; }
  double operator()(int32_T i, int32_T j) const { return a[size_t(i - 1) + size_t(j - 1) * n]; }
};

Matrix randomMatrix(int32_T n, unsigned seed) {
  std::mt19937_64 random(seed);
  std::uniform_real_distribution<double> uniform(-1.0, 1.0);
  Matrix m(n);
  for (double& x : m.a) x = uniform(random);
  return m;
}

// ---------------------------------------------------------------- balancing

struct Balanced {
  Matrix b;
  std::vector<double> scale;
  int32_T ilo, ihi;
};

Balanced balance(const Matrix& a) {
  Balanced out{a, std::vector<double>(size_t(a.n), 1.0), 0, 0};
  balanceForEigenvalues(out.b.a.data(), a.n, a.n, out.scale.data(), &out.ilo, &out.ihi);
  return out;
}

bool isPowerOfTwo(double x) {
  int exponent = 0;
  return x > 0.0 && std::frexp(x, &exponent) == 0.5;
}

// The diagonal moves only by the permutation, so with distinct diagonal
// entries it names the permutation: perm[i] is the row and column of A
// that row and column i of the result came from.
std::vector<int32_T> permutationOf(const Matrix& a, const Matrix& b) {
  std::vector<int32_T> perm(size_t(a.n) + 1, 0);
  for (int32_T i = 1; i <= a.n; ++i) {
    for (int32_T j = 1; j <= a.n; ++j) {
      if (b(i, i) == a(j, j)) perm[size_t(i)] = j;
    }
  }
  return perm;
}

double blockNorm(const Matrix& m, int32_T index, bool column, int32_T ilo, int32_T ihi) {
  double sum = 0.0;
  for (int32_T k = ilo; k <= ihi; ++k) {
    const double x = column ? m(k, index) : m(index, k);
    sum += x * x;
  }
  return std::sqrt(sum);
}

// Rows and columns isolating eigenvalues, hidden by a permutation, around
// a badly scaled block; every diagonal entry distinct.
Matrix isolatingFixture(int32_T n, unsigned seed, const std::vector<int32_T>& hidden,
                        const std::vector<int32_T>& zeroRowsBelow,
                        const std::vector<int32_T>& zeroColumnsAbove) {
  Matrix t = randomMatrix(n, seed);
  for (int32_T i = 1; i <= n; ++i) t(i, i) = 10.0 + i;
  // Rows and columns of the unpermuted matrix that isolate an eigenvalue.
  for (int32_T r : zeroRowsBelow) {
    for (int32_T j = 1; j <= n; ++j) {
      if (j != r) t(r, j) = 0.0;
    }
  }
  for (int32_T c : zeroColumnsAbove) {
    for (int32_T i = 1; i <= n; ++i) {
      if (i != c) t(i, c) = 0.0;
    }
  }
  // Bad scaling: entry (i, j) times 2^(8 (i - j)), exact.
  for (int32_T i = 1; i <= n; ++i) {
    for (int32_T j = 1; j <= n; ++j) t(i, j) = std::ldexp(t(i, j), 8 * (i - j));
  }
  Matrix a(n);
  for (int32_T i = 1; i <= n; ++i) {
    for (int32_T j = 1; j <= n; ++j) a(i, j) = t(hidden[size_t(i - 1)], hidden[size_t(j - 1)]);
  }
  return a;
}

struct BalancingCase {
  const char* what;
  Matrix a;
};

std::vector<BalancingCase> balancingCases() {
  std::vector<BalancingCase> cases;
  cases.push_back({"full, badly scaled", isolatingFixture(6, 1, {1, 2, 3, 4, 5, 6}, {}, {})});
  cases.push_back({"two isolating rows, one column, permuted",
                   isolatingFixture(7, 2, {4, 7, 1, 6, 2, 5, 3}, {2, 6}, {5})});
  cases.push_back({"everything isolated: diagonal, permuted",
                   isolatingFixture(4, 3, {3, 1, 4, 2}, {1, 2, 3, 4}, {})});
  // A companion matrix's shape (lags on top, the shifted identity below)
  // with coefficients of wide range; a distinct diagonal names the
  // permutation.
  Matrix companion(4);
  const double lags[4] = {0.25, 0x1p20, -0x1p-12, 7.0};
  for (int32_T j = 1; j <= 4; ++j) companion(1, j) = lags[j - 1];
  for (int32_T i = 2; i <= 4; ++i) {
    companion(i, i - 1) = 1.0;
    companion(i, i) = 1.0 + 0.125 * i;
  }
  cases.push_back({"companion shape, wide scaling", companion});
  return cases;
}

TEST(BalanceForEigenvalues, IsAPermutationAndAnExactPowerOfTwoScalingOfTheBlock) {
  for (const BalancingCase& c : balancingCases()) {
    SCOPED_TRACE(c.what);
    const Matrix& a = c.a;
    const Balanced r = balance(a);
    ASSERT_GE(r.ilo, 1);
    ASSERT_LE(r.ihi, a.n);
    const std::vector<int32_T> perm = permutationOf(a, r.b);
    std::vector<bool> used(size_t(a.n) + 1, false);
    for (int32_T i = 1; i <= a.n; ++i) {
      ASSERT_NE(0, perm[size_t(i)]) << "diagonal entry " << i << " is none of A's";
      EXPECT_FALSE(used[size_t(perm[size_t(i)])]) << "row " << perm[size_t(i)] << " twice";
      used[size_t(perm[size_t(i)])] = true;
    }
    // Only the block is scaled, by exact powers of two; every entry is that
    // of A it was permuted from, times d_j / d_i within the block, exactly.
    for (int32_T i = 1; i <= a.n; ++i) {
      const bool inBlock = i >= r.ilo && i <= r.ihi;
      if (inBlock) {
        EXPECT_TRUE(isPowerOfTwo(r.scale[size_t(i - 1)])) << "scale " << r.scale[size_t(i - 1)];
      }
    }
    for (int32_T i = 1; i <= a.n; ++i) {
      for (int32_T j = 1; j <= a.n; ++j) {
        const double original = a(perm[size_t(i)], perm[size_t(j)]);
        const bool block = i >= r.ilo && i <= r.ihi && j >= r.ilo && j <= r.ihi;
        const double expected =
            block ? original * r.scale[size_t(j - 1)] / r.scale[size_t(i - 1)] : original;
        EXPECT_EQ(expected, r.b(i, j)) << "entry (" << i << ", " << j << ")";
      }
    }
  }
}

TEST(BalanceForEigenvalues, LeavesTheMatrixTriangularOutsideTheBlock) {
  for (const BalancingCase& c : balancingCases()) {
    SCOPED_TRACE(c.what);
    const Balanced r = balance(c.a);
    for (int32_T j = 1; j <= c.a.n; ++j) {
      for (int32_T i = j + 1; i <= c.a.n; ++i) {
        if (i > r.ihi || j < r.ilo) {
          EXPECT_EQ(0.0, r.b(i, j)) << "(" << i << ", " << j << ")";
        }
      }
    }
  }
  // The fixtures isolate what they were built to isolate.
  EXPECT_EQ(1, balance(balancingCases()[0].a).ilo);
  EXPECT_EQ(6, balance(balancingCases()[0].a).ihi);
  const Balanced isolated = balance(balancingCases()[1].a);
  EXPECT_EQ(3, isolated.ihi - isolated.ilo);
  const Balanced triangular = balance(balancingCases()[2].a);
  EXPECT_GE(triangular.ilo, triangular.ihi);
}

TEST(BalanceForEigenvalues, BringsEachRowAndColumnOfTheBlockWithinAFactorOfFour) {
  // A sweep that leaves c / r outside (1/4, 4) would still reduce c + r by
  // more than 5 %, so the sweeps cannot have ended there.
  for (const BalancingCase& c : balancingCases()) {
    SCOPED_TRACE(c.what);
    const Balanced r = balance(c.a);
    if (r.ilo >= r.ihi) continue;
    for (int32_T i = r.ilo; i <= r.ihi; ++i) {
      const double column = blockNorm(r.b, i, true, r.ilo, r.ihi);
      const double row = blockNorm(r.b, i, false, r.ilo, r.ihi);
      EXPECT_LT(column / row, 4.0) << "index " << i;
      EXPECT_LT(row / column, 4.0) << "index " << i;
    }
  }
  // The unbalanced fixture was far from it.
  const Matrix a = balancingCases()[0].a;
  EXPECT_GT(blockNorm(a, 1, true, 1, 6) / blockNorm(a, 1, false, 1, 6), 1e6);
}

// --------------------------------------------------------------- Hessenberg

// Reduces the block ilo..ihi of a copy of `a`.
Matrix reduce(const Matrix& a, int32_T ilo, int32_T ihi) {
  Matrix h = a;
  std::vector<double> work(2 * size_t(a.n));
  reduceToHessenberg(h.a.data(), a.n, a.n, ilo, ihi, work.data());
  return h;
}

// The orthogonal Q with Q' A Q = H on the block and Q e_ilo = e_ilo, built
// from H by the Arnoldi relation A Q = Q H column by column (the
// reflectors leave row ilo alone, so Q's first column is e_ilo; H
// unreduced makes Q unique). Indices are those of the block.
using Columns = std::vector<std::vector<long double>>;  // q[j][r]: entry r of column j

Columns arnoldiBasis(const Matrix& a, const Matrix& h, int32_T ilo, int32_T ihi) {
  const size_t m = size_t(ihi - ilo + 1);
  const auto blockA = [&](size_t r, size_t k) { return a(ilo + int32_T(r), ilo + int32_T(k)); };
  const auto blockH = [&](size_t r, size_t k) { return h(ilo + int32_T(r), ilo + int32_T(k)); };
  Columns q(m, std::vector<long double>(m, 0.0L));
  q[0][0] = 1.0L;
  for (size_t j = 0; j + 1 < m; ++j) {
    std::vector<long double>& next = q[j + 1];
    for (size_t r = 0; r < m; ++r) {
      for (size_t k = 0; k < m; ++k) next[r] += blockA(r, k) * q[j][k];
    }
    for (size_t i = 0; i <= j; ++i) {
      for (size_t r = 0; r < m; ++r) next[r] -= blockH(i, j) * q[i][r];
    }
    for (size_t r = 0; r < m; ++r) next[r] /= blockH(j + 1, j);
  }
  return q;
}

struct HessenbergCase {
  const char* what;
  Matrix a;
  int32_T ilo, ihi;
};

std::vector<HessenbergCase> hessenbergCases() {
  return {{"full 5 x 5", randomMatrix(5, 11), 1, 5},
          {"full 8 x 8", randomMatrix(8, 12), 1, 8},
          {"block 2..6 of 7 x 7", randomMatrix(7, 13), 2, 6}};
}

TEST(ReduceToHessenberg, IsAnOrthogonalSimilarityOfTheBlockWithZerosBelowTheSubdiagonal) {
  for (const HessenbergCase& c : hessenbergCases()) {
    SCOPED_TRACE(c.what);
    const Matrix h = reduce(c.a, c.ilo, c.ihi);
    const size_t m = size_t(c.ihi - c.ilo + 1);
    for (int32_T j = c.ilo; j <= c.ihi; ++j) {
      for (int32_T i = j + 2; i <= c.ihi; ++i) {
        EXPECT_EQ(0.0, h(i, j)) << "(" << i << ", " << j << ")";
      }
    }
    for (int32_T j = c.ilo; j < c.ihi; ++j) ASSERT_NE(0.0, h(j + 1, j)) << "reduced at " << j;

    const Columns q = arnoldiBasis(c.a, h, c.ilo, c.ihi);
    const auto at = [&](const Matrix& x, size_t r, size_t k) {
      return x(c.ilo + int32_T(r), c.ilo + int32_T(k));
    };
    // Q orthogonal.
    for (size_t i = 0; i < m; ++i) {
      for (size_t j = 0; j < m; ++j) {
        long double dot = 0.0L;
        for (size_t r = 0; r < m; ++r) dot += q[i][r] * q[j][r];
        EXPECT_NEAR(i == j ? 1.0 : 0.0, double(dot), 1e-12) << "Q'Q (" << i << ", " << j << ")";
      }
    }
    // Q' A Q = H, the last column included (the Arnoldi recursion used the others).
    for (size_t i = 0; i < m; ++i) {
      for (size_t j = 0; j < m; ++j) {
        long double entry = 0.0L;
        for (size_t r = 0; r < m; ++r) {
          for (size_t k = 0; k < m; ++k) entry += q[i][r] * at(c.a, r, k) * q[j][k];
        }
        EXPECT_NEAR(double(entry), at(h, i, j), 1e-12) << "Q'AQ (" << i << ", " << j << ")";
      }
    }
  }
}

TEST(ReduceToHessenberg, TouchesNothingOutsideTheBlockAndNothingAlreadyHessenberg) {
  const HessenbergCase c = hessenbergCases()[2];
  const Matrix h = reduce(c.a, c.ilo, c.ihi);
  // Rows above the block and columns right of it are not the block's:
  // eigenvalues alone are wanted, so they are left as they were.
  for (int32_T j = 1; j <= c.a.n; ++j) {
    for (int32_T i = 1; i <= c.a.n; ++i) {
      const bool block = i >= c.ilo && i <= c.ihi && j >= c.ilo && j <= c.ihi;
      if (!block) {
        EXPECT_EQ(c.a(i, j), h(i, j)) << "(" << i << ", " << j << ")";
      }
    }
  }
  // A companion matrix of one equation is Hessenberg already: not a bit moves.
  Matrix companion(5);
  for (int32_T j = 1; j <= 5; ++j) companion(1, j) = 0.1 * j - 0.2;
  for (int32_T i = 2; i <= 5; ++i) companion(i, i - 1) = 1.0;
  const Matrix same = reduce(companion, 1, 5);
  for (size_t k = 0; k < companion.a.size(); ++k) EXPECT_EQ(companion.a[k], same.a[k]) << k;
}

// ---------------------------------------------------------- the 2 x 2 block

struct Block {
  double a, b, c, d;
};

struct SchurCase {
  const char* what;
  Block in;
  bool complexPair;
};

const SchurCase kSchurCases[] = {
    {"real, distinct", {4.0, 1.0, 2.0, 3.0}, false},
    {"complex pair", {1.0, -5.0, 2.0, 0.5}, true},
    {"upper triangular already", {2.0, 7.0, 0.0, -1.0}, false},
    {"lower triangular: a swap", {2.0, 0.0, 3.0, -1.0}, false},
    {"standard complex already", {1.5, 2.0, -3.0, 1.5}, true},
    {"equal diagonal, real after all", {1.0, 2.0, 8.0, 1.0}, false},
    {"nearly equal real eigenvalues", {1.0, 0x1p-52, 0x1p-52, 1.0 - 0x1p-50}, false},
    {"rotation", {0.0, -1.0, 1.0, 0.0}, true},
    {"large and small entries", {1e150, 3e149, -2e150, 7e149}, true},
};

TEST(StandardizeSchurBlock, IsARotationOfTheBlockInStandardFormWithItsEigenvalues) {
  for (const SchurCase& t : kSchurCases) {
    SCOPED_TRACE(t.what);
    Block s = t.in;
    double rt1r, rt1i, rt2r, rt2i;
    standardizeSchurBlock(&s.a, &s.b, &s.c, &s.d, &rt1r, &rt1i, &rt2r, &rt2i);
    const Block& x = t.in;
    const double size = std::fabs(x.a) + std::fabs(x.b) + std::fabs(x.c) + std::fabs(x.d);
    const double tolerance = 1e-14 * size;
    // A rotation keeps the trace, the antisymmetric part b - c, the
    // Frobenius norm and the determinant; a 2 x 2 matrix with all four of
    // another's is a rotation of it.
    EXPECT_NEAR(x.a + x.d, s.a + s.d, tolerance);
    EXPECT_NEAR(x.b - x.c, s.b - s.c, tolerance);
    const auto frobenius = [](const Block& m) {
      return std::sqrt(m.a * m.a + m.b * m.b + m.c * m.c + m.d * m.d);
    };
    EXPECT_NEAR(frobenius(x), frobenius(s), tolerance);
    EXPECT_NEAR((x.a / size) * (x.d / size) - (x.b / size) * (x.c / size),
                (s.a / size) * (s.d / size) - (s.b / size) * (s.c / size), 1e-14);

    // The standard form, and the eigenvalues read from it.
    EXPECT_EQ(s.a, rt1r);
    EXPECT_EQ(s.d, rt2r);
    if (t.complexPair) {
      EXPECT_EQ(s.a, s.d);
      EXPECT_LT(s.b * s.c, 0.0);
      EXPECT_GT(rt1i, 0.0);
      EXPECT_EQ(-rt1i, rt2i);
      EXPECT_EQ(std::sqrt(std::fabs(s.b)) * std::sqrt(std::fabs(s.c)), rt1i);
    } else {
      EXPECT_EQ(0.0, s.c);
      EXPECT_EQ(0.0, rt1i);
      EXPECT_EQ(0.0, rt2i);
    }
    // Against the roots of the characteristic polynomial of the input.
    const std::complex<long double> half_trace = (static_cast<long double>(x.a) + x.d) / 2.0L;
    const long double gap = (static_cast<long double>(x.a) - x.d) / 2.0L;
    const std::complex<long double> root =
        std::sqrt(std::complex<long double>(gap * gap + static_cast<long double>(x.b) * x.c));
    const std::complex<long double> e1 = half_trace + root;
    const std::complex<long double> e2 = half_trace - root;
    const std::complex<long double> got1(rt1r, rt1i);
    const std::complex<long double> got2(rt2r, rt2i);
    const double eigenTolerance = 1e-7 * size;  // nearly equal eigenvalues move by sqrt(eps)
    const auto near = [&](const std::complex<long double>& x, const std::complex<long double>& y) {
      return std::abs(x - y) < eigenTolerance;
    };
    const bool matches = (near(got1, e1) && near(got2, e2)) || (near(got1, e2) && near(got2, e1));
    EXPECT_TRUE(matches) << "(" << rt1r << ", " << rt1i << "), (" << rt2r << ", " << rt2i << ")";
  }
}

}  // namespace
