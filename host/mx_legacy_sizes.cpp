// The plain names of the size-taking functions, with 32-bit int sizes, as
// a MATLAB installation exports them beside their _730 forms. No module of
// this project may import them: one that does, built against a header
// without the _730 mapping, reads 4-byte extents 8 bytes at a time and
// passes sizes the host reads as 4 bytes, here as under MATLAB.
#include <vector>

#include "host_state.h"

#undef mxCreateDoubleMatrix
#undef mxCreateNumericMatrix
#undef mxCreateNumericArray
#undef mxCreateLogicalMatrix
#undef mxCreateCharArray
#undef mxCreateStructMatrix
#undef mxCreateCellMatrix
#undef mxGetNumberOfDimensions
#undef mxGetDimensions
#undef mxSetDimensions
#undef mxGetFieldByNumber
#undef mxSetFieldByNumber
#undef mxGetField
#undef mxSetField
#undef mxGetCell
#undef mxSetCell

namespace {

// Adapts calls that use int sizes and indices to the _730 functions, which do the actual work on
// the arrays. Scalar arguments are converted in place, while extent lists pass through widened,
// which builds a temporary list of mwSize values. Results that are counts are narrowed back to
// int, and mxGetDimensions takes its int extents from the host instead of forwarding. Sizes and
// indices must be non-negative, since a negative int would convert to a huge unsigned value.
std::vector<mwSize> widened(const int* extents, int count) {
  std::vector<mwSize> sizes;
  for (int k = 0; k < count; ++k) sizes.push_back(mwSize(extents[k]));
  return sizes;
}

}  // namespace

extern "C" {

LIBMX_API mxArray* mxCreateDoubleMatrix(int rows, int columns, mxComplexity complexity) {
  return mxCreateDoubleMatrix_730(mwSize(rows), mwSize(columns), complexity);
}

LIBMX_API mxArray* mxCreateNumericMatrix(int rows, int columns, mxClassID classId,
                                         mxComplexity complexity) {
  return mxCreateNumericMatrix_730(mwSize(rows), mwSize(columns), classId, complexity);
}

LIBMX_API mxArray* mxCreateNumericArray(int count, const int* extents, mxClassID classId,
                                        mxComplexity complexity) {
  std::vector<mwSize> sizes = widened(extents, count);
  // The temporary list only has to last for this call, because the array keeps its own copy of the
  // extents. {2, 3, 1} is widened to three entries and yields a 2x3 array.
  return mxCreateNumericArray_730(sizes.size(), sizes.data(), classId, complexity);
}

LIBMX_API mxArray* mxCreateLogicalMatrix(int rows, int columns) {
  return mxCreateLogicalMatrix_730(mwSize(rows), mwSize(columns));
}

LIBMX_API mxArray* mxCreateCharArray(int count, const int* extents) {
  std::vector<mwSize> sizes = widened(extents, count);
  return mxCreateCharArray_730(sizes.size(), sizes.data());
}

LIBMX_API mxArray* mxCreateStructMatrix(int rows, int columns, int fieldCount,
                                        const char** fieldNames) {
  // fieldCount is an int in both forms, so only the two extents need converting.
  return mxCreateStructMatrix_730(mwSize(rows), mwSize(columns), fieldCount, fieldNames);
}

LIBMX_API mxArray* mxCreateCellMatrix(int rows, int columns) {
  return mxCreateCellMatrix_730(mwSize(rows), mwSize(columns));
}

LIBMX_API int mxGetNumberOfDimensions(const mxArray* array) {
  return int(mxGetNumberOfDimensions_730(array));
}

LIBMX_API const int* mxGetDimensions(const mxArray* array) {
  // Forwarding would return 8-byte extents to a caller that steps 4 bytes at a time: on a
  // little-endian machine, 2x3 would read as 2 and then 0. The int copy held by the array avoids
  // that.
  return mexhost::legacyExtents(array);
}

LIBMX_API int mxSetDimensions(mxArray* array, const int* extents, int count) {
  std::vector<mwSize> sizes = widened(extents, count);
  // The widened list, not the caller's int list, must be passed on, together with its own length.
  return mxSetDimensions_730(array, sizes.data(), sizes.size());
}

LIBMX_API mxArray* mxGetFieldByNumber(const mxArray* array, int element, int field) {
  return mxGetFieldByNumber_730(array, mwIndex(element), field);
}

LIBMX_API void mxSetFieldByNumber(mxArray* array, int element, int field, mxArray* value) {
  // Ownership works as in the _730 form: the struct takes the value and destroys the one it
  // replaces.
  mxSetFieldByNumber_730(array, mwIndex(element), field, value);
}

LIBMX_API mxArray* mxGetField(const mxArray* array, int element, const char* name) {
  return mxGetField_730(array, mwIndex(element), name);
}

LIBMX_API void mxSetField(mxArray* array, int element, const char* name, mxArray* value) {
  // An unknown name adds the field, as in the _730 form.
  mxSetField_730(array, mwIndex(element), name, value);
}

LIBMX_API mxArray* mxGetCell(const mxArray* array, int element) {
  // The index is zero-based and linear, and the returned array still belongs to the cell.
  return mxGetCell_730(array, mwIndex(element));
}

LIBMX_API void mxSetCell(mxArray* array, int element, mxArray* value) {
  mxSetCell_730(array, mwIndex(element), value);
}

}  // extern "C"
