/*
 * Builds host arrays from the plain descriptions in the module table and reads their storage back
 * as bytes. An array small enough to store is created and filled according to its class; a larger
 * one is created empty and only given its extents, so tests can pass huge shapes without the
 * memory. The byte copy is bounded by the real block size, which makes it usable on both kinds.
 */
#include "reliability/host_arrays.h"

#include <cstdint>

#include "mexhost.h"

namespace reliability {

namespace {

size_t elementCount(const std::vector<size_t>& extents) {
  size_t count = 1;
  for (size_t extent : extents) count *= extent;
  return count;
}

// Stops at the shorter of the two lengths; elements without a value keep the zero that
// mxCreateNumericArray gave them.
template <typename Element>
void fill(void* storage, const std::vector<double>& values, size_t count) {
  auto* elements = static_cast<Element*>(storage);
  for (size_t k = 0; k < count && k < values.size(); ++k) elements[k] = Element(values[k]);
}

void fillNumeric(mxClassID classId, void* storage, const std::vector<double>& values,
                 size_t count) {
  // An array without elements may have no storage at all.
  if (storage == nullptr) return;
  switch (classId) {
    case mxDOUBLE_CLASS: return fill<double>(storage, values, count);
    case mxSINGLE_CLASS: return fill<float>(storage, values, count);
    case mxINT8_CLASS: return fill<int8_t>(storage, values, count);
    case mxUINT8_CLASS: return fill<uint8_t>(storage, values, count);
    case mxINT16_CLASS: return fill<int16_t>(storage, values, count);
    case mxUINT16_CLASS: return fill<uint16_t>(storage, values, count);
    case mxINT32_CLASS: return fill<int32_t>(storage, values, count);
    case mxUINT32_CLASS: return fill<uint32_t>(storage, values, count);
    case mxINT64_CLASS: return fill<int64_t>(storage, values, count);
    case mxUINT64_CLASS: return fill<uint64_t>(storage, values, count);
    case mxLOGICAL_CLASS: return fill<bool>(storage, values, count);
    default: return;
  }
}

// Integer and logical elements take only the values that convert exactly
// (NaN, negative or huge doubles have no integer of their own); the rest
// become 0.
std::vector<double> representable(mxClassID classId, const std::vector<double>& values) {
  if (classId == mxDOUBLE_CLASS || classId == mxSINGLE_CLASS) return values;
  std::vector<double> kept(values);
  for (double& value : kept) {
    // Written as a negation so that NaN, which fails both comparisons, becomes 0 as well. The
    // upper bound is that of int8, the narrowest type: 127 stays, 128 and -1 become 0. A fraction
    // in range is kept and cut by the cast, 2.7 to 2 for an integer class.
    if (!(value >= 0.0 && value < 128.0)) value = 0.0;
  }
  return kept;
}

mxArray* buildStored(const ArgumentValue& value) {
  const size_t count = elementCount(value.extents);
  // Cells and structs are built as rows x (all further extents).
  const size_t rows = value.extents.empty() ? 0 : value.extents[0];
  // Folds the further extents into one: 2x3x4 gives 2 rows and 12 columns, so the element count is
  // still 24 and the linear index k stays valid.
  size_t columns = value.extents.size() > 1 ? 1 : 0;
  for (size_t k = 1; k < value.extents.size(); ++k) columns *= value.extents[k];
  auto element = [&](size_t k) { return k < value.values.size() ? value.values[k] : 0.0; };
  switch (value.classId) {
    case mxCHAR_CLASS: {
      mxArray* array = mxCreateCharArray(value.extents.size(), value.extents.data());
      mxChar* chars = mxGetChars(array);
      // Characters ignore the given values and repeat the alphabet, so element 26 is 'a' again.
      for (size_t k = 0; k < count; ++k) chars[k] = mxChar('a' + k % 26);
      return array;
    }
    case mxCELL_CLASS: {
      mxArray* array = mxCreateCellMatrix(rows, columns);
      // The cell array takes ownership of each scalar, which is then freed along with it.
      for (size_t k = 0; k < count; ++k) mxSetCell(array, k, mxCreateDoubleScalar(element(k)));
      return array;
    }
    case mxSTRUCT_CLASS: {
      const char* fields[] = {"value"};
      mxArray* array = mxCreateStructMatrix(rows, columns, 1, fields);
      for (size_t k = 0; k < count; ++k) {
        mxSetFieldByNumber(array, k, 0, mxCreateDoubleScalar(element(k)));
      }
      return array;
    }
    default: {
      mxArray* array = mxCreateNumericArray(value.extents.size(), value.extents.data(),
                                            value.classId, value.complex ? mxCOMPLEX : mxREAL);
      fillNumeric(value.classId, mxGetData(array), representable(value.classId, value.values),
                  count);
      // Every imaginary part is 1, so no element could pass for a real number.
      if (value.complex) {
        fillNumeric(value.classId, static_cast<void*>(mxGetPi(array)),
                    std::vector<double>(count, 1.0), count);
      }
      return array;
    }
  }
}

}  // namespace

// Arrays above the stored limit are built as 0x0 and then told their extents, since
// mxSetDimensions allocates nothing. A 2^31x1 result thus claims elements it does not have, and
// may only go to code that checks extents before reading data. 2^31x0 has a count of 0 and takes
// the ordinary path.
mxArray* buildArray(const ArgumentValue& value) {
  if (elementCount(value.extents) <= kLargestStoredCount) return buildStored(value);
  ArgumentValue empty = value;
  empty.extents = {0, 0};
  empty.values.clear();
  mxArray* array = buildStored(empty);
  mxSetDimensions(array, value.extents.data(), value.extents.size());
  return array;
}

// Joins the real and then the imaginary storage; a part that is absent adds nothing. Class and
// extents are not in the result.
std::vector<unsigned char> storageBytes(const mxArray* array) {
  // What the extents promise, which for an array with extents only can be far more than its block
  // holds.
  const size_t claimed = mxGetNumberOfElements(array) * mxGetElementSize(array);
  std::vector<unsigned char> copy;
  const void* parts[] = {mxGetData(array), mxGetPi(array)};
  for (const void* storage : parts) {
    if (storage == nullptr) continue;
    // Never past the block, whatever the extents claim.
    const size_t stored = size_t(mexhostBlockSize(storage));
    const auto* data = static_cast<const unsigned char*>(storage);
    copy.insert(copy.end(), data, data + (claimed < stored ? claimed : stored));
  }
  return copy;
}

}  // namespace reliability
