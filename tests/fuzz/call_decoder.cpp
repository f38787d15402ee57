#include "call_decoder.h"

#include <cmath>

#include "reliability/host_arrays.h"

namespace fuzzing {

namespace {

using reliability::ArgumentValue;
using reliability::Shape;

// Values that decide counts, sizes and stops: zeros of both signs, small
// whole numbers, fractions, the 32-bit and size limits, non-finite values.
double paletteValue(uint8_t choice, ByteReader& bytes) {
  static const double kPalette[] = {
      0.0,  -0.0, 1.0,  2.0,   3.0,  4.0,   5.0,         6.0,          7.0,
      8.0,  -1.0, -2.0, 0.5,   -0.5, 0.1,   0.01,        0.2,          0.9,
      1.5,  2.5,  1e-10, 1e-300, 4.9e-324, 46340.0,     46341.0,      2147483647.0,
      2147483648.0, 1e300, -1e300, HUGE_VAL, -HUGE_VAL};
  constexpr unsigned kCount = sizeof kPalette / sizeof kPalette[0];
  const unsigned index = choice % (kCount + 2);
  if (index == kCount) return std::nan("");
  if (index == kCount + 1) return bytes.rawDouble();
  return kPalette[index];
}

// Mostly the declared class; one choice in eight is another class.
void decodeClass(ArgumentValue& value, ByteReader& bytes) {
  static const mxClassID kOthers[] = {mxSINGLE_CLASS, mxINT32_CLASS, mxUINT8_CLASS,
                                      mxLOGICAL_CLASS, mxCHAR_CLASS, mxCELL_CLASS,
                                      mxSTRUCT_CLASS};
  const uint8_t choice = bytes.byte();
  if (choice < 224) return;
  const unsigned other = choice % 8;
  if (other == 7) {
    value.complex = true;
  } else {
    value.classId = kOthers[other];
  }
}

// Mostly the declared shape; one choice in sixteen is any small shape,
// sometimes 3-D, or extents that no record can hold (an extent beyond 32
// bits, or a product beyond 2^31 - 1). The host arrays of the latter have
// no storage (reliability::buildArray): the gateway must reject them
// unread.
std::vector<size_t> decodeExtents(Shape shape, ByteReader& bytes) {
  const uint8_t choice = bytes.byte();
  if (choice >= 252) {
    const size_t beyond = size_t(1) << 31;
    const std::vector<size_t> unfit[] = {{beyond, 1}, {1, beyond}, {46341, 46341}, {65536, 65536}};
    return unfit[choice - 252];
  }
  if (choice >= 240) {
    std::vector<size_t> extents = {size_t(bytes.byte() % 8), size_t(bytes.byte() % 8)};
    if (choice >= 248) extents.push_back(size_t(bytes.byte() % 3));
    return extents;
  }
  switch (shape) {
    case Shape::Scalar: return {1, 1};
    case Shape::Column: return {size_t(bytes.byte() % 65), 1};
    case Shape::Matrix: return {size_t(bytes.byte() % 65), size_t(bytes.byte() % 9)};
    case Shape::Array3:
      return {size_t(bytes.byte() % 5), size_t(bytes.byte() % 13), size_t(bytes.byte() % 5)};
  }
  return {1, 1};
}

ArgumentValue decodeArgument(Shape shape, ByteReader& bytes) {
  ArgumentValue value;
  decodeClass(value, bytes);
  value.extents = decodeExtents(shape, bytes);
  size_t count = 1;
  for (size_t extent : value.extents) count *= extent;
  if (count > reliability::kLargestStoredCount) return value;  // never stored
  value.values.reserve(count);
  for (size_t k = 0; k < count; ++k) value.values.push_back(paletteValue(bytes.byte(), bytes));
  return value;
}

}  // namespace

FuzzCall decodeCall(const reliability::ModuleEntry& entry, ByteReader& bytes) {
  FuzzCall call;
  const int declaredInputs = int(entry.arguments.size());
  const uint8_t outputs = bytes.byte();
  call.nlhs = outputs % 16 == 15 ? entry.outputCount + 1 : outputs % (entry.outputCount + 1);
  const uint8_t inputs = bytes.byte();
  const int inputCount = inputs % 32 == 31 ? inputs / 32 % (declaredInputs + 2) : declaredInputs;
  call.fault = bytes.byte() % 2 == 0 ? Fault::AllocationFailure : Fault::Interrupt;
  call.faultAt = 1 + int(bytes.word() % 1024);
  for (int k = 0; k < inputCount; ++k) {
    const Shape shape = k < declaredInputs ? entry.arguments[size_t(k)].shape : Shape::Scalar;
    call.arguments.push_back(decodeArgument(shape, bytes));
  }
  return call;
}

}  // namespace fuzzing
