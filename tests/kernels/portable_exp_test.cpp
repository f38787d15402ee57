// portableExp against the C library's exp: within one unit in the last
// place over the range the weights use and beyond, and its edges.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "statespace/portable_exp.h"

namespace {

TEST(PortableExp, WithinOneUnitInTheLastPlace) {
  std::mt19937_64 generator(5);
  std::uniform_real_distribution<double> uniform(-708.0, 709.0);
  for (int k = 0; k < 200000; ++k) {
    const double x = k < 100000 ? uniform(generator) : uniform(generator) / 700.0;
    const double expected = std::exp(x);
    const double ulp = std::nextafter(expected, HUGE_VAL) - expected;
    ASSERT_LE(std::fabs(portableExp(x) - expected), ulp) << "x = " << x;
  }
}

TEST(PortableExp, Edges) {
  EXPECT_EQ(1.0, portableExp(0.0));
  EXPECT_EQ(HUGE_VAL, portableExp(710.0));
  EXPECT_EQ(0.0, portableExp(-709.0));  // below the smallest normal
  EXPECT_TRUE(std::isnan(portableExp(NAN)));
  EXPECT_EQ(0.0, portableExp(-HUGE_VAL));
  const double top = portableExp(709.78);  // k = 1024 scales in two steps
  EXPECT_TRUE(std::isfinite(top));
  EXPECT_NEAR(std::exp(709.78), top, 1e-15 * top);
}

}  // namespace
