// The project's hypot on the pairs that are easily rounded wrongly: the same
// bits on every platform, whatever the signs and the order of the arguments.
#include <cmath>
#include <cstdint>
#include <cstring>

#include <gtest/gtest.h>

#include "hypot_cases.h"
#include "runtime/math/scalar_math.h"

namespace {

std::uint64_t bits_of(double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

TEST(Hypot, CasesAreCorrectlyRoundedForEverySignAndOrder) {
  for (const HypotCase& c : hypot_cases) {
    for (double x : {c.x, -c.x}) {
      for (double y : {c.y, -c.y}) {
        for (const auto& [first, second] : {std::pair{x, y}, std::pair{y, x}}) {
          const double result = muDoubleScalarHypot(first, second);
          if (std::isnan(c.expected)) {
            EXPECT_TRUE(std::isnan(result)) << c.what;
          } else {
            EXPECT_EQ(bits_of(result), bits_of(c.expected))
                << c.what << ": hypot(" << std::hexfloat << first << ", " << second
                << ") = " << result << ", expected " << c.expected;
          }
        }
      }
    }
  }
}

}  // namespace
