// Bit-for-bit comparison of value lists, element by element: a value
// matches only its own bits (a NaN the same NaN, -0 only -0).
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "runtime/types.h"

inline std::ostream& operator<<(std::ostream& out, const creal_T& z) {
  return out << "(" << z.re << ", " << z.im << ")";
}

namespace testing_support {

template <typename Value>
void expectSameBitsOf(const std::vector<Value>& expected, const std::vector<Value>& actual,
                      const std::string& what) {
  const std::string prefix = what.empty() ? "" : what + ", ";
  ASSERT_EQ(expected.size(), actual.size()) << what;
  for (size_t k = 0; k < expected.size(); ++k) {
    EXPECT_EQ(0, std::memcmp(&expected[k], &actual[k], sizeof(Value)))
        << prefix << "element " << k << ": expected " << expected[k] << ", got " << actual[k];
  }
}

// `what`, when given, names the comparison in the failure messages.
inline void expectSameBits(const std::vector<double>& expected, const std::vector<double>& actual,
                           const std::string& what = "") {
  expectSameBitsOf(expected, actual, what);
}
inline void expectSameBits(const std::vector<creal_T>& expected,
                           const std::vector<creal_T>& actual, const std::string& what = "") {
  expectSameBitsOf(expected, actual, what);
}

}  // namespace testing_support
