// Marshalling between host arrays and the kernels' records: each input's
// class, complexity and shape checked with a message naming the argument,
// result arrays created and their storage handed to the host.
#include "runtime/hosts/marshalling.h"

#include <cstdio>
#include <cstring>

#include "runtime/errors/errors.h"
#include "runtime/hosts/host_services.h"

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

// Extents an argument of `dimensionCount` may have: scalars and columns
// are 2-D too.
mwSize allowedDimensions(uint32_T dimensionCount) {
  return dimensionCount > 2 ? mwSize(dimensionCount) : 2;
}

[[noreturn]] void raiseInvalidArgument(const CallFrame* frame, const ArgumentLabel* label,
                                       const mxArray* array, const char* className,
                                       uint32_T dimensionCount) {
  RuntimeError error = makeError(CheckKind::InvalidArgument, "EMLRT:runTime:InvalidArgument");
  char description[160];
  describeArray(array, description, sizeof description);
  if (dimensionCount > 2) {
    std::snprintf(error.message, sizeof error.message,
                  "Argument '%s' must be a real %s array of at most %u dimensions; it is %s.",
                  label->name, className, unsigned(dimensionCount), description);
  } else {
    std::snprintf(error.message, sizeof error.message,
                  "Argument '%s' must be a real %s %s; it is %s.", label->name, className,
                  shapeName(dimensionCount), description);
  }
  raiseRuntimeError(frame, error);
}

// An array of the right class and shape whose extent no record can hold.
[[noreturn]] void raiseExtentTooLarge(const CallFrame* frame, const ArgumentLabel* label,
                                      const mxArray* array) {
  RuntimeError error = makeError(CheckKind::InvalidArgument, "EMLRT:runTime:InvalidArgument");
  const mwSize* dims = mxGetDimensions(array);
  mwSize k = 0;
  while (dims[k] <= mwSize(INT32_MAX)) ++k;
  const char* const names[] = {"rows", "columns"};
  char extent[32];
  if (k < 2) {
    std::snprintf(extent, sizeof extent, "%s", names[k]);
  } else {
    std::snprintf(extent, sizeof extent, "elements along dimension %u", unsigned(k + 1));
  }
  std::snprintf(error.message, sizeof error.message,
                "Argument '%s' has %lld %s, more than the largest extent 2147483647.", label->name,
                static_cast<long long>(dims[k]), extent);
  raiseRuntimeError(frame, error);
}

// The element count of `count` extents, as a double: exact up to 2^53,
// and unlike an integer product it cannot overflow on the way to a 0.
real_T elementCount(const int32_T* extents, uint32_T count) {
  real_T elements = 1.0;
  for (uint32_T k = 0; k < count; ++k) elements *= real_T(extents[k]);
  return elements;
}

// An array whose extents fit but whose element count does not.
[[noreturn]] void raiseTooManyElements(const CallFrame* frame, const ArgumentLabel* label,
                                       const int32_T* extents, uint32_T count) {
  RuntimeError error = makeError(CheckKind::SizeOverflow, "EMLRT:runTime:SizeOverflow");
  // No extent is 0 here, so the product is the host's own element count,
  // which fits its 64-bit size type.
  unsigned long long elements = 1;
  char size[96] = "";
  int written = 0;
  for (uint32_T k = 0; k < count; ++k) elements *= static_cast<unsigned long long>(extents[k]);
  for (uint32_T k = 0; k < count && size_t(written) < sizeof size; ++k) {
    written += std::snprintf(size + written, sizeof size - size_t(written),
                             k == 0 ? "%d" : "-by-%d", int(extents[k]));
  }
  std::snprintf(error.message, sizeof error.message,
                "Argument '%s' has %llu elements (%s), more than the largest array of "
                "2147483647 elements.",
                label->name, elements, size);
  raiseRuntimeError(frame, error);
}

// Whether the array's class, complexity and shape match.
bool matches(const mxArray* array, const char* className, boolean_T complex,
             uint32_T dimensionCount) {
  if (array == nullptr || std::strcmp(mxGetClassName(array), className) != 0) return false;
  if (mxIsSparse(array) || bool(mxIsComplex(array)) != bool(complex)) return false;
  if (mxGetNumberOfDimensions(array) > allowedDimensions(dimensionCount)) return false;
  const mwSize* dims = mxGetDimensions(array);
  if (dimensionCount == 0 && !(dims[0] == 1 && dims[1] == 1)) return false;
  if (dimensionCount == 1 && dims[1] != 1) return false;
  return true;
}

// The array's checked class and shape, with its extents as 32-bit
// integers: at least two, and `dimensionCount` when that is more (the
// trailing singletons a host dropped are 1).
void checkArgument(const CallFrame* frame, const ArgumentLabel* label, const mxArray* array,
                   const char* className, boolean_T complex, uint32_T dimensionCount,
                   int32_T* extents) {
  if (!matches(array, className, complex, dimensionCount)) {
    raiseInvalidArgument(frame, label, array, className, dimensionCount);
  }
  const mwSize* dims = mxGetDimensions(array);
  const mwSize given = mxGetNumberOfDimensions(array);
  for (mwSize k = 0; k < allowedDimensions(dimensionCount); ++k) {
    if (k < given && dims[k] > mwSize(INT32_MAX)) raiseExtentTooLarge(frame, label, array);
    extents[k] = k < given ? int32_T(dims[k]) : 1;
  }
}

}  // namespace

// The host's own array, borrowed; readied for reading first.
const mxArray* emlrtAlias(const mxArray* array) {
  host::settleInput(array);
  return array;
}

const mxArray* emlrtAliasP(const mxArray* array) { return array; }

void emlrtDestroyArray(const mxArray** reference) { *reference = nullptr; }

void emlrtCheckBuiltInR2012b(const CallFrame* frame, const ArgumentLabel* label,
                             const mxArray* array, const char* className, boolean_T complex,
                             uint32_T dimensionCount, const void* extents) {
  (void)extents;  // a scalar has none to compare
  int32_T actual[kMaxArgumentDimensions];
  checkArgument(frame, label, array, className, complex, dimensionCount, actual);
}

void emlrtCheckVsBuiltInR2012b(const CallFrame* frame, const ArgumentLabel* label,
                               const mxArray* array, const char* className, boolean_T complex,
                               uint32_T dimensionCount, const int32_T* maximumExtents,
                               const boolean_T* variableExtents, int32_T* actualExtents) {
  (void)maximumExtents;  // every extent of these modules is unbounded
  (void)variableExtents;
  int32_T actual[kMaxArgumentDimensions];
  checkArgument(frame, label, array, className, complex, dimensionCount, actual);
  const uint32_T counted = uint32_T(allowedDimensions(dimensionCount));
  // A record holds at most 2147483647 elements.
  if (elementCount(actual, counted) > real_T(INT32_MAX)) {
    raiseTooManyElements(frame, label, actual, counted);
  }
  for (uint32_T k = 0; k < dimensionCount; ++k) actualExtents[k] = actual[k];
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
