// The QZ iteration and its building blocks: rotation generator, rotations,
// norm, complex square root.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <random>
#include <vector>

#include "eigenvalues/qz/qz.h"
#include "runtime/math/scalar_math.h"
#include "support/complex_records.h"
#include "support/same_bits.h"

namespace {

using testing_support::ComplexMatrix;
using testing_support::ComplexResult;
using testing_support::expectEachFound;
using testing_support::expectSameBits;

struct Rotation {
  real_T c;
  creal_T s;
  creal_T r;
};

Rotation generate(creal_T f, creal_T g) {
  Rotation rot{};
  eml_matlab_zlartg(f, g, &rot.c, &rot.s, &rot.r);
  return rot;
}

TEST(Zlartg, ExactRotationsForRepresentativeArguments) {
  const double big = std::ldexp(1.0, 600);
  const double tiny = std::ldexp(1.0, -600);
  struct Case {
    const char* what;
    creal_T f, g;
    Rotation expected;
  };
  const std::vector<Case> cases = {
      {"3, 4i", {3, 0}, {0, 4}, {0.6, {0, -0.8}, {5, 0}}},
      {"f = 0: s = conj(g) / |g|", {0, 0}, {3, 4}, {0.0, {0.6, -0.8}, {5, 0}}},
      {"g = 0: the identity", {1, 2}, {0, 0}, {1.0, {0, 0}, {1, 2}}},
      {"both 0", {0, 0}, {0, 0}, {1.0, {0, 0}, {0, 0}}},
      // Scaled by powers of 2^458 and back: r keeps its exact value.
      {"beyond 2^458", {3 * big, 0}, {0, 4 * big}, {0.6, {0, -0.8}, {5 * big, 0}}},
      {"below 2^-458", {3 * tiny, 0}, {0, 4 * tiny}, {0.6, {0, -0.8}, {5 * tiny, 0}}},
      // Both parts of r come back from the scaled range.
      {"complex f beyond 2^458", {3 * big, 4 * big}, {0, 0}, {1.0, {0, 0}, {3 * big, 4 * big}}},
  };
  for (const Case& c : cases) {
    const Rotation rot = generate(c.f, c.g);
    EXPECT_EQ(c.expected.c, rot.c) << c.what;
    EXPECT_EQ(c.expected.s.re, rot.s.re) << c.what;
    EXPECT_EQ(c.expected.s.im, rot.s.im) << c.what;
    EXPECT_EQ(c.expected.r.re, rot.r.re) << c.what;
    EXPECT_EQ(c.expected.r.im, rot.r.im) << c.what;

    real_T c2;
    creal_T s2;
    eml_matlab_zlartg(c.f, c.g, &c2, &s2);  // the form without r agrees
    EXPECT_EQ(rot.c, c2) << c.what;
    EXPECT_EQ(rot.s.re, s2.re) << c.what;
    EXPECT_EQ(rot.s.im, s2.im) << c.what;
  }
}

TEST(Zlartg, AnnihilatesGWhenFIsNegligible) {
  // |f|^2 falls below |g|^2 * 2^-969: the branch that never divides by |f|,
  // once with f above 1 in magnitude and once below.
  const std::vector<std::pair<creal_T, creal_T>> cases = {
      {{1e-300, 2e-300}, {0, 1}}, {{1e-200, 0}, {3e-40, -4e-40}}, {{2, -1}, {1e160, 1e160}}};
  for (const auto& [f, g] : cases) {
    const Rotation rot = generate(f, g);
    const std::complex<double> F(f.re, f.im), G(g.re, g.im), S(rot.s.re, rot.s.im);
    const std::complex<double> R = rot.c * F + S * G;
    const std::complex<double> zero = -std::conj(S) * F + rot.c * G;
    EXPECT_NEAR(1.0, rot.c * rot.c + std::norm(S), 1e-15);
    EXPECT_LE(std::abs(zero), 1e-15 * std::abs(G));
    EXPECT_NEAR(0.0, std::abs(R - std::complex<double>(rot.r.re, rot.r.im)), 1e-15 * std::abs(R));
  }
}

// The shift's choice compares two moduli without forming them where their
// squares lie far apart; it must decide exactly as hypot does, near ties,
// at extreme magnitudes and with zeros included.
TEST(ModulusAtMost, DecidesAsHypotDoes) {
  std::mt19937_64 random(11);
  std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
  std::uniform_int_distribution<int> exponent(-1070, 1020);
  auto number = [&] { return std::ldexp(mantissa(random), exponent(random) / 8 * (random() % 9)); };
  for (int trial = 0; trial < 200000; ++trial) {
    const creal_T a = {number(), number()};
    creal_T b;
    switch (trial % 4) {
      case 0: b = {number(), number()}; break;
      case 1: b = {a.im, a.re}; break;  // the same modulus, or nearly
      case 2:  // a few ulps apart
        b = {std::nextafter(a.re, 2 * a.re + 1), a.im};
        break;
      default: b = {a.re * (1.0 + std::ldexp(1.0, -int(random() % 60))), a.im * 0.5}; break;
    }
    const bool expected = muDoubleScalarHypot(a.re, a.im) <= muDoubleScalarHypot(b.re, b.im);
    ASSERT_EQ(expected, modulusAtMost(a, b))
        << a.re << " " << a.im << " vs " << b.re << " " << b.im;
  }
  EXPECT_TRUE(modulusAtMost({0.0, 0.0}, {0.0, -0.0}));
  EXPECT_TRUE(modulusAtMost({3.0, 4.0}, {-4.0, 3.0}));
  EXPECT_FALSE(modulusAtMost({3.0, 4.0}, {4.0, 2.9}));
  EXPECT_TRUE(modulusAtMost({3.0, 4.0}, {4.0, 2.9999999999999996}));  // both round to 5
}

TEST(ComplexScalarSqrt, PrincipalRoots) {
  struct Case {
    creal_T x, root;
  };
  const std::vector<Case> exact = {
      {{-4, 0}, {0, 2}}, {{0, -2}, {1, -1}}, {{3, 4}, {2, 1}},  {{0, 2}, {1, 1}},
      {{4, 0}, {2, 0}},  {{-3, 4}, {1, 2}},  {{-3, -4}, {1, -2}}, {{0, 0}, {0, 0}},
  };
  for (const Case& c : exact) {
    const creal_T y = eml_complex_scalar_sqrt(c.x);
    EXPECT_EQ(c.root.re, y.re) << c.x.re << " " << c.x.im;
    EXPECT_EQ(c.root.im, y.im) << c.x.re << " " << c.x.im;
  }
  // Components beyond realmax / 4, where |x| itself would overflow.
  for (creal_T x : {creal_T{1.2e308, 1.6e308}, creal_T{-1.6e308, 1.0}, creal_T{-1e300, -1.7e308}}) {
    const creal_T y = eml_complex_scalar_sqrt(x);
    const std::complex<double> expected = std::sqrt(std::complex<double>(x.re, x.im));
    EXPECT_NEAR(expected.real(), y.re, 1e-15 * std::abs(expected)) << x.re << " " << x.im;
    EXPECT_NEAR(expected.imag(), y.im, 1e-15 * std::abs(expected)) << x.re << " " << x.im;
  }
}

TEST(Zlanhs, FrobeniusNormOfTheHessenbergPartOfTheBlock) {
  ComplexMatrix pair({{3, 0}, {0, 0}, {0, 4}, {0, 0}}, 2);
  EXPECT_EQ(5.0, eml_matlab_zlanhs(pair.get(), 1, 2));
  // Rows and columns outside 2..3 and the entry below the subdiagonal
  // play no part.
  ComplexMatrix block({{7, 7}, {0, 0}, {100, 0}, {9, 0}, {3, 0}, {0, 0}, {9, 0}, {0, 0}, {0, 4}},
                      3);
  EXPECT_EQ(5.0, eml_matlab_zlanhs(block.get(), 2, 3));
  ComplexMatrix whole({{0, 0}, {0, 0}, {100, 0}, {0, 0}, {3, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 4}},
                      3);
  EXPECT_EQ(5.0, eml_matlab_zlanhs(whole.get(), 1, 3));
  // Components of every size: the scaled sum neither overflows nor
  // underflows.
  ComplexMatrix extreme({{3e200, 0}, {0, 4e200}, {3e-200, 4e-200}, {0, 0}}, 2);
  EXPECT_NEAR(5e200, eml_matlab_zlanhs(extreme.get(), 1, 2), 1e186);
}

TEST(Zrot, OneSweepOfTheSwapMatrixLeavesTheSubdiagonalAtMinus2ToTheMinus52) {
  // The sweep the QZ iteration makes on [0 1; 1 0]: the Wilkinson shift 1
  // leaves ctemp = -1, the rotation (c, s) = (1/sqrt2, -1/sqrt2) is
  // applied to both rows, and (c, -s) to both columns.
  real_T c;
  creal_T s;
  eml_matlab_zlartg(creal_T{-1, 0}, creal_T{1, 0}, &c, &s);
  EXPECT_EQ(1.0 / std::sqrt(2.0), c);  // 1 / fl(sqrt 2), one ulp below sqrt(2) / 2
  EXPECT_EQ(-std::sqrt(2.0) / 2.0, s.re);
  EXPECT_EQ(0.0, s.im);

  ComplexMatrix H({{0, 0}, {1, 0}, {1, 0}, {0, 0}}, 2);
  eml_zrot_rows(H.get(), c, s, 1, 2, 1, 2);
  eml_zrot_cols(H.get(), c, creal_T{-s.re, -s.im}, 2, 1, 1, 2);
  EXPECT_EQ(-std::ldexp(1.0, -52), H.at(2, 1).re);
  EXPECT_EQ(0.0, H.at(2, 1).im);
  EXPECT_NEAR(-1.0, H.at(1, 1).re, 1e-15);
  EXPECT_NEAR(1.0, H.at(2, 2).re, 1e-15);
}

TEST(Zrot, RowAndColumnRotationsOnlyTouchTheirRange) {
  const std::vector<creal_T> values = {{1, 1}, {2, 0}, {3, 0}, {4, 0}, {5, -1}, {6, 0},
                                       {7, 0}, {8, 2}, {9, 0}};
  const creal_T s = {0.6, -0.0};
  ComplexMatrix rows(values, 3);
  eml_zrot_rows(rows.get(), 0.8, s, 1, 3, 2, 3);
  ComplexMatrix columns(values, 3);
  eml_zrot_cols(columns.get(), 0.8, s, 1, 3, 2, 3);
  for (int32_T k = 1; k <= 3; ++k) {
    EXPECT_EQ(values[1 + 3 * (k - 1)].re, rows.at(2, k).re) << k;  // row 2 untouched
    EXPECT_EQ(values[k - 1 + 3].re, columns.at(k, 2).re) << k;     // column 2 untouched
  }
  EXPECT_EQ(values[0].re, rows.at(1, 1).re);  // column 1 outside the range
  EXPECT_EQ(values[0].re, columns.at(1, 1).re);  // row 1 outside the range
  // x' = c x + s y, y' = c y - conj(s) x on H(1, 2) = 4, H(3, 2) = 6.
  EXPECT_NEAR(0.8 * 4 + 0.6 * 6, rows.at(1, 2).re, 1e-15);
  EXPECT_NEAR(0.8 * 6 - 0.6 * 4, rows.at(3, 2).re, 1e-15);
  // ... and on H(2, 1) = 2, H(2, 3) = 8 + 2i.
  EXPECT_NEAR(0.8 * 2 + 0.6 * 8, columns.at(2, 1).re, 1e-15);
  EXPECT_NEAR(0.6 * 2, columns.at(2, 1).im, 1e-15);
  EXPECT_NEAR(0.8 * 8 - 0.6 * 2, columns.at(2, 3).re, 1e-15);
  EXPECT_NEAR(0.8 * 2, columns.at(2, 3).im, 1e-15);
}

struct Eigenpairs {
  ComplexResult alpha;
  ComplexResult beta;
  int32_T info = -1;
};

void iterate(ComplexMatrix& H, int32_T ilo, int32_T ihi, Eigenpairs& out) {
  const CallFrame root{nullptr, nullptr, nullptr};
  eml_matlab_zhgeqz(&root, H.get(), ilo, ihi, out.alpha.get(), out.beta.get(), &out.info);
}

std::vector<creal_T> ones(size_t n) { return std::vector<creal_T>(n, creal_T{1, 0}); }

TEST(Zhgeqz, TheSwapMatrixConvergesAfterOneSweep) {
  ComplexMatrix H({{0, 0}, {1, 0}, {1, 0}, {0, 0}}, 2);
  Eigenpairs out;
  iterate(H, 1, 2, out);
  EXPECT_EQ(0, out.info);
  expectSameBits({{-1, 0}, {1, 0}}, out.alpha.values());
  expectSameBits(ones(2), out.beta.values());
  EXPECT_EQ(1.0, H.at(2, 1).re);  // the caller's matrix is left alone
}

TEST(Zhgeqz, DiagonalOutsideTheBlockAndNegligibleSubdiagonalsGiveTheDiagonal) {
  const std::vector<creal_T> values = {{1, 1}, {1e-20, 0}, {0, 0}, {2, 0}, {4, -2},
                                       {1e-20, 1e-20}, {3, 0}, {5, 0}, {6, 0}};
  for (auto [ilo, ihi] : {std::pair<int32_T, int32_T>{2, 2}, {1, 3}}) {
    ComplexMatrix H(values, 3);
    Eigenpairs out;
    iterate(H, ilo, ihi, out);
    EXPECT_EQ(0, out.info);
    expectSameBits({{1, 1}, {4, -2}, {6, 0}}, out.alpha.values());
    expectSameBits(ones(3), out.beta.values());
  }
}

TEST(Zhgeqz, FindsTheEigenvaluesOfAHessenbergMatrix) {
  // Companion matrix of (z - 1)(z - 2)(z - 3)(z + 0.5i)(z - 0.5i) times
  // a diagonal similarity, so that the iteration meets complex shifts.
  const std::vector<std::complex<double>> eigenvalues = {1, 2, 3, {0, 0.5}, {0, -0.5}};
  std::vector<std::complex<double>> p = {1};
  for (auto z : eigenvalues) {
    std::vector<std::complex<double>> q(p.size() + 1, 0.0);
    for (size_t k = 0; k < p.size(); ++k) {
      q[k] += p[k];
      q[k + 1] -= z * p[k];
    }
    p = q;
  }
  const int32_T n = 5;
  std::vector<creal_T> values(n * n, creal_T{0, 0});
  for (int32_T k = 1; k <= n; ++k) {
    values[n * (k - 1)] = creal_T{-p[k].real() / std::pow(2.0, k - 1), 0};
    if (k < n) values[k + n * (k - 1)] = creal_T{2, 0};
  }
  ComplexMatrix H(values, n);
  Eigenpairs out;
  iterate(H, 1, n, out);
  EXPECT_EQ(0, out.info);
  expectSameBits(ones(n), out.beta.values());
  std::vector<creal_T> alpha = out.alpha.values();
  expectEachFound(eigenvalues, alpha, 1e-12);
}

TEST(Zhgeqz, GivingUpLeavesNaNAboveTheLastDeflatedRow) {
  // No finite shift ever reduces a NaN block: the passes run out on the
  // leading 2 x 2 block after row 3 has deflated (H(3, 2) = 0).
  const double nan = std::numeric_limits<double>::quiet_NaN();
  ComplexMatrix H({{nan, 0}, {1, 0}, {0, 0}, {1, 0}, {0, 0}, {0, 0}, {2, 0}, {3, 0}, {5, -1}}, 3);
  Eigenpairs out;
  iterate(H, 1, 3, out);
  EXPECT_EQ(2, out.info);
  expectSameBits({{nan, 0}, {nan, 0}, {5, -1}}, out.alpha.values());
  expectSameBits({{nan, 0}, {nan, 0}, {1, 0}}, out.beta.values());
}

}  // namespace

namespace {

TEST(Zhgeqz, ANearlyNilpotentCycleConvergesWithinTheDefaultPassLimit) {
  // The cycle z^3 = 1e-14 stalls on zero shifts between the exceptional
  // ones: it converges only with a limit of 14 passes per row or more,
  // within the default; a default of 10 gives up on it.
  const double c = 1e-14;
  ComplexMatrix H({{0, 0}, {1, 0}, {0, 0}, {0, 0}, {0, 0}, {1, 0}, {c, 0}, {0, 0}, {0, 0}}, 3);
  Eigenpairs out;
  iterate(H, 1, 3, out);
  EXPECT_EQ(0, out.info);
  const double r = std::cbrt(c);
  const std::complex<double> w(-0.5, std::sqrt(3.0) / 2.0);  // a cube root of 1
  const std::vector<std::complex<double>> roots = {r, r * w, r * std::conj(w)};
  expectEachFound(roots, out.alpha.values(), 1e-3 * r);
}

}  // namespace
