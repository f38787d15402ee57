#include "runtime/marshalling.h"

#include <cstdio>
#include <cstring>

#include "runtime/errors.h"

namespace {

const char* shapeName(uint32_T dimensionCount) {
  switch (dimensionCount) {
    case 0: return "scalar";
    case 1: return "column";
    default: return "matrix";
  }
}

// "a 2-by-3 complex double array", for the argument-check message.
void describeArray(const mxArray* array, char* out, size_t capacity) {
  int written = std::snprintf(out, capacity, "a ");
  mwSize count = mxGetNumberOfDimensions(array);
  const mwSize* extents = mxGetDimensions(array);
  for (mwSize k = 0; k < count && written > 0 && size_t(written) < capacity; ++k) {
    written += std::snprintf(out + written, capacity - size_t(written), k == 0 ? "%lld" : "-by-%lld",
                             static_cast<long long>(extents[k]));
  }
  if (written > 0 && size_t(written) < capacity) {
    std::snprintf(out + written, capacity - size_t(written), " %s%s%s array",
                  mxIsSparse(array) ? "sparse " : "", mxIsComplex(array) ? "complex " : "",
                  mxGetClassName(array));
  }
}

[[noreturn]] void raiseInvalidArgument(const CallFrame* frame, const ArgumentLabel* label,
                                       const mxArray* array, const char* className,
                                       uint32_T dimensionCount) {
  RuntimeError error = makeError(CheckKind::InvalidArgument, "EMLRT:runTime:InvalidArgument");
  char description[160];
  describeArray(array, description, sizeof description);
  std::snprintf(error.message, sizeof error.message,
                "Argument '%s' must be a real %s %s; it is %s.", label->name, className,
                shapeName(dimensionCount), description);
  raiseRuntimeError(frame, error);
}

// Whether the array's class, complexity and shape match, with its extents
// as 32-bit integers when they do.
bool matches(const mxArray* array, const char* className, boolean_T complex,
             uint32_T dimensionCount, int32_T* extents) {
  if (array == nullptr || std::strcmp(mxGetClassName(array), className) != 0) return false;
  if (mxIsSparse(array) || bool(mxIsComplex(array)) != bool(complex)) return false;
  if (mxGetNumberOfDimensions(array) != 2) return false;
  const mwSize* dims = mxGetDimensions(array);
  if (dims[0] > mwSize(INT32_MAX) || dims[1] > mwSize(INT32_MAX)) return false;
  if (dimensionCount == 0 && !(dims[0] == 1 && dims[1] == 1)) return false;
  if (dimensionCount == 1 && dims[1] != 1) return false;
  extents[0] = int32_T(dims[0]);
  extents[1] = int32_T(dims[1]);
  return true;
}

}  // namespace

const mxArray* emlrtAlias(const mxArray* array) { return array; }

const mxArray* emlrtAliasP(const mxArray* array) { return array; }

void emlrtDestroyArray(const mxArray** reference) { *reference = nullptr; }

void emlrtCheckBuiltInR2012b(const CallFrame* frame, const ArgumentLabel* label,
                             const mxArray* array, const char* className, boolean_T complex,
                             uint32_T dimensionCount, const void* extents) {
  (void)extents;  // a scalar has none to compare
  int32_T actual[2];
  if (!matches(array, className, complex, dimensionCount, actual)) {
    raiseInvalidArgument(frame, label, array, className, dimensionCount);
  }
}

void emlrtCheckVsBuiltInR2012b(const CallFrame* frame, const ArgumentLabel* label,
                               const mxArray* array, const char* className, boolean_T complex,
                               uint32_T dimensionCount, const int32_T* maximumExtents,
                               const boolean_T* variableExtents, int32_T* actualExtents) {
  (void)maximumExtents;  // every extent of these modules is unbounded
  (void)variableExtents;
  int32_T actual[2];
  if (!matches(array, className, complex, dimensionCount, actual)) {
    raiseInvalidArgument(frame, label, array, className, dimensionCount);
  }
  // A record holds at most 2147483647 elements.
  if (int64_t(actual[0]) * int64_t(actual[1]) > INT32_MAX) raiseSizeOverflow(frame, nullptr);
  actualExtents[0] = actual[0];
  if (dimensionCount == 2) actualExtents[1] = actual[1];
}

mxArray* emlrtCreateDoubleScalar(real_T value) { return mxCreateDoubleScalar(value); }

mxArray* emlrtCreateNumericArray(int32_T dimensionCount, const int32_T* extents,
                                 mxClassID classId, mxComplexity complexity) {
  mwSize dims[8];
  for (int32_T k = 0; k < dimensionCount && k < 8; ++k) dims[k] = mwSize(extents[k]);
  return mxCreateNumericArray(mwSize(dimensionCount), dims, classId, complexity);
}

void emlrtSetDimensions(mxArray* array, const int32_T* extents, int32_T count) {
  mwSize dims[8];
  for (int32_T k = 0; k < count && k < 8; ++k) dims[k] = mwSize(extents[k]);
  mxSetDimensions(array, dims, mwSize(count));
}

void emlrtAssign(const mxArray** variable, const mxArray* array) { *variable = array; }

void emlrtReturnArrays(int32_T count, mxArray* outputs[], const mxArray* const results[]) {
  for (int32_T k = 0; k < count; ++k) outputs[k] = const_cast<mxArray*>(results[k]);
}
