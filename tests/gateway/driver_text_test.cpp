// The driver's literals and printing: every double in and out exactly, the
// same text on every platform.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "array_text.h"

namespace {

using mexhost::Digits;

// Comparing bits tells -0 from 0, which == does not, and would let a NaN equal itself.
std::uint64_t bits_of(double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

struct Parsed {
  size_t rows, columns;
  std::vector<double> values;  // column-major
};

// Copies the elements out before the array is destroyed, so the tests own plain vectors and have
// nothing to free.
Parsed parse(const std::string& text) {
  mxArray* array = mexhost::parseDoubleArray(text);
  Parsed parsed{mxGetM(array), mxGetN(array), {}};
  parsed.values.assign(mxGetPr(array), mxGetPr(array) + parsed.rows * parsed.columns);
  mxDestroyArray(array);
  return parsed;
}

TEST(DriverText, LiteralsOfEveryShape) {
  // Values are expected column by column: "[1 2; 3 4]" is stored as 1, 3, 2, 4, and its transpose
  // as 1, 2, 3, 4. Empty literals still have to keep their extents, and a transpose swaps them,
  // 3x0 to 0x3.
  struct Case {
    const char* text;
    size_t rows, columns;
    std::vector<double> values;
  };
  const Case cases[] = {
      {"2.5", 1, 1, {2.5}},
      {"0x1.8p-1", 1, 1, {0.75}},
      {"-0X1P-1074", 1, 1, {-0x1p-1074}},
      {"[1 2; 3 4]", 2, 2, {1, 3, 2, 4}},
      {"[1, 2, 3]'", 3, 1, {1, 2, 3}},
      {"[1 2; 3 4]'", 2, 2, {1, 2, 3, 4}},
      {"[1 2]''", 1, 2, {1, 2}},
      {"[]", 0, 0, {}},
      {"zeros(3,0)", 3, 0, {}},
      {"zeros(3,0)'", 0, 3, {}},
      {"zeros(0,2)", 0, 2, {}},
      {"ones(2,3)", 2, 3, {1, 1, 1, 1, 1, 1}},
      {"[-Inf Inf]", 1, 2, {-HUGE_VAL, HUGE_VAL}},
  };
  for (const Case& c : cases) {
    const Parsed parsed = parse(c.text);
    EXPECT_EQ(parsed.rows, c.rows) << c.text;
    EXPECT_EQ(parsed.columns, c.columns) << c.text;
    EXPECT_EQ(parsed.values, c.values) << c.text;
  }
  // NaN and -0 stay out of the table because == cannot check them: NaN differs from itself and -0
  // equals 0.
  EXPECT_TRUE(std::isnan(parse("NaN").values[0]));
  EXPECT_TRUE(std::signbit(parse("-0").values[0]));
}

// Reshaping keeps the column-major order, so the elements stay 1, 3, 2, 4 under the new extents.
// The refused texts have three elements for four places, a single extent, and no closing
// parenthesis.
TEST(DriverText, ReshapedLiteralsHaveEveryExtent) {
  mxArray* array = mexhost::parseDoubleArray("reshape([1 2; 3 4], 1, 2, 2)");
  ASSERT_EQ(mxGetNumberOfDimensions(array), 3u);
  EXPECT_EQ(mxGetDimensions(array)[2], 2u);
  EXPECT_EQ(std::vector<double>(mxGetPr(array), mxGetPr(array) + 4),
            (std::vector<double>{1, 3, 2, 4}));
  mxDestroyArray(array);
  for (const char* text : {"reshape([1 2 3], 2, 2)", "reshape([1 2], 2)", "reshape([1 2], 1, 2"}) {
    EXPECT_THROW(mxDestroyArray(mexhost::parseDoubleArray(text)), std::invalid_argument) << text;
  }
}

TEST(DriverText, BadLiteralsAreRefused) {
  for (const char* text : {"abc", "1.5x", "[1 2", "[1 2; 3]", "zeros(3)", "zeros(-1,2)",
                           "zeros(1.5,2)", "ones(2,2", "0x", "--1", "1e999"}) {
    // Should a bad literal be accepted, the array it returns is destroyed and the missing
    // exception is reported. "1e999" is too large for a double and must be refused, not read as
    // infinity.
    EXPECT_THROW(mxDestroyArray(mexhost::parseDoubleArray(text)), std::invalid_argument) << text;
  }
}

// Printed hex reads back to the same bits; decimals carry 17 digits;
// infinities and NaN print alike everywhere, whatever the NaN's sign.
TEST(DriverText, NumbersPrintExactlyAndTheSameEverywhere) {
  // The values include the smallest subnormal, the largest finite double and the sign of zero,
  // where a lossy conversion would show first.
  for (double value : {0.1, -0.0, 0x1p-1074, 0x1.fffffffffffffp1023, -0x1.23456789abcdep-1022,
                       1.0 / 3.0}) {
    const std::string hex = mexhost::formatNumber(value, Digits::Hex);
    EXPECT_EQ(bits_of(mexhost::parseNumber(hex)), bits_of(value)) << hex;
    const std::string decimal = mexhost::formatNumber(value, Digits::Decimal);
    EXPECT_EQ(bits_of(mexhost::parseNumber(decimal)), bits_of(value)) << decimal;
  }
  // 0.75 is 1.5 * 2^-1, and 1.5 is 1.8 in hexadecimal.
  EXPECT_EQ(mexhost::formatNumber(0.75, Digits::Hex), "0x1.8p-1");
  EXPECT_EQ(mexhost::formatNumber(-0.0, Digits::Hex), "-0x0p+0");
  EXPECT_EQ(mexhost::formatNumber(0.1, Digits::Decimal), "0.10000000000000001");
  EXPECT_EQ(mexhost::formatNumber(-HUGE_VAL, Digits::Hex), "-Inf");
  EXPECT_EQ(mexhost::formatNumber(std::nan(""), Digits::Decimal), "NaN");
  EXPECT_EQ(mexhost::formatNumber(-std::nan(""), Digits::Hex), "NaN");
}

TEST(DriverText, EmptiesPrintTheirShapeOnly) {
  mxArray* empty = mexhost::parseDoubleArray("zeros(3,0)");
  // A 3x0 array has no elements to list, so the extents are the only thing that tells it from
  // another empty.
  EXPECT_EQ(mexhost::formatArray("out1", empty, Digits::Decimal), "out1 = [3x0 double]\n");
  mxDestroyArray(empty);
}

}  // namespace
