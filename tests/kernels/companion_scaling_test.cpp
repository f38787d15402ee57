// The companion eigenvalue routines at the ends of the range of doubles:
// lags far above or below the range the iteration handles as it stands
// are scaled into it by a power of two, so the largest modulus is as
// accurate as in the middle of the range, Inf when it lies beyond the
// largest double, and the same bits for every power-of-two multiple.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "eigenvalues/hessenberg_qr/companion_eigenvalues.h"

namespace {

double maxModulus(const std::vector<double>& lags, int32_T n, int32_T p) {
  std::vector<double> work(size_t(companionWorkLength(n, p)));
  return companionMaxModulus(lags.data(), n, p, work.data());
}

std::vector<double> times(std::vector<double> values, double factor) {
  for (double& v : values) v *= factor;
  return values;
}

TEST(CompanionScaling, LargestModulusIsAccurateAtTheEndsOfTheRange) {
  struct Case {
    const char* what;
    int32_T n, p;
    std::vector<double> lags;
    double radius;  // exact, or the true value rounded
  };
  const double big = 0x1p1022;
  const double small = 0x1p-1000;
  // [0.5 0.1; 0.2 0.3] has the eigenvalues 0.4 +- sqrt(0.03).
  const double pair = 0.4 + std::sqrt(0.03);
  const Case cases[] = {
      // Circulants: the eigenvalues are sums of the first row times roots
      // of unity, of moduli 2, 1 and 1, or 1, 2 and 2.
      {"[1 1 0; 0 1 1; 1 0 1] 2^1022", 3, 1, times({1, 0, 1, 1, 1, 0, 0, 1, 1}, big), 0x1p1023},
      {"[1 -1 1; 1 1 -1; -1 1 1] 2^1022", 3, 1, times({1, 1, -1, -1, 1, 1, 1, -1, 1}, big),
       0x1p1023},
      {"[1 1; -1 1] 1e308", 2, 1, {1e308, -1e308, 1e308, 1e308}, std::sqrt(2.0) * 1e308},
      {"[1 1; 1 1] 1e308: 2e308 is beyond the largest double", 2, 1,
       {1e308, 1e308, 1e308, 1e308}, INFINITY},
      {"[1 -1 1; 1 1 -1; -1 1 1] 1e308", 3, 1, times({1, 1, -1, -1, 1, 1, 1, -1, 1}, 1e308),
       INFINITY},
      {"[0.5 0.1; 0.2 0.3] 1e-300", 2, 1, times({0.5, 0.2, 0.1, 0.3}, 1e-300), pair * 1e-300},
      {"[0.5 0.1; 0.2 0.3] 2^-1000", 2, 1, times({0.5, 0.2, 0.1, 0.3}, small), pair * small},
      {"the same with p = 2 and A_2 = 0", 2, 2, times({0.5, 0.2, 0.1, 0.3, 0, 0, 0, 0}, small),
       pair * small},
      {"z^2 - 2^498 z - 2^997: roots 2^499 and -2^498", 1, 2, {0x1p498, 0x1p997}, 0x1p499},
      {"the smallest subnormal", 1, 1, {0x1p-1074}, 0x1p-1074},
  };
  for (const Case& c : cases) {
    const double m = maxModulus(c.lags, c.n, c.p);
    if (std::isinf(c.radius)) {
      EXPECT_EQ(c.radius, m) << c.what;
    } else {
      EXPECT_LE(std::fabs(m - c.radius), 2e-15 * c.radius) << c.what << ": " << m;
    }
  }
}

// The lags times 2^k, and 2^k, for random n x n lags (p = 1) whose largest
// magnitude is in [2^511, 2^512) or [2^-512, 2^-511): where the scaling
// takes every multiple outside the range, so the results there must be
// those of these lags to the bit.
TEST(CompanionScaling, MultiplesOutsideTheRangeHaveTheBitsOfTheScaledMatrix) {
  std::mt19937_64 engine(35);
  std::uniform_real_distribution<double> uniform(-1.0, 1.0);
  for (int32_T n = 1; n <= 5; ++n) {
    for (int target : {512, -511}) {
      std::vector<double> lags(size_t(n) * n);
      double largest = 0;
      for (double& v : lags) largest = std::fmax(largest, std::fabs(v = uniform(engine)));
      int exponent = 0;
      std::frexp(largest, &exponent);
      const std::vector<double> inRange = times(lags, std::ldexp(1.0, target - exponent));
      std::vector<double> work(size_t(companionWorkLength(n, 1)));
      const size_t order = size_t(n);
      std::vector<double> wr(order), wi(order), wrk(order), wik(order);
      const double reference = companionMaxModulus(inRange.data(), n, 1, work.data());
      ASSERT_TRUE(companionEigenvalues(inRange.data(), n, 1, work.data(), wr.data(), wi.data()));
      const std::vector<int> shifts =
          target > 0 ? std::vector<int>{450, 480, 510} : std::vector<int>{-290, -400, -480};
      for (int shift : shifts) {
        const std::string what = "n = " + std::to_string(n) + ", 2^" + std::to_string(shift);
        const std::vector<double> multiple = times(inRange, std::ldexp(1.0, shift));
        EXPECT_EQ(std::ldexp(reference, shift), maxModulus(multiple, n, 1)) << what;
        ASSERT_TRUE(
            companionEigenvalues(multiple.data(), n, 1, work.data(), wrk.data(), wik.data()));
        for (int32_T k = 0; k < n; ++k) {
          EXPECT_EQ(std::ldexp(wr[size_t(k)], shift), wrk[size_t(k)]) << what << ", k = " << k;
          EXPECT_EQ(std::ldexp(wi[size_t(k)], shift), wik[size_t(k)]) << what << ", k = " << k;
        }
      }
    }
  }
}

TEST(CompanionScaling, TheDeflationTestWeighsTheNeighbourBelowTheLastRow) {
  // Both diagonal entries beside h(2, 1) are zero, so the test of that
  // entry adds its neighbours; the one below the block's last row decides
  // the last bit. The true radius rounds to sqrt(2)'s bits.
  const std::vector<double> lags = {0, -1e-18, 1, 1e-300, 0, 1, 0, 2, -1e-18};
  EXPECT_EQ(0x1.6a09e667f3bcdp+0, maxModulus(lags, 3, 1));
}

}  // namespace
