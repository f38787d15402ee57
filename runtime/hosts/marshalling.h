// Argument marshalling between host arrays and the kernels' records: the
// argument checks, the creation of result arrays and their hand-over.
#pragma once

#include "runtime/errors/call_frame.h"
#include "runtime/hosts/host_mex.h"
#include "runtime/types.h"

// Names an argument in the messages of the argument checks.
struct ArgumentLabel {
  const char* name;
  const ArgumentLabel* parent;
};

const mxArray* emlrtAlias(const mxArray* array);
const mxArray* emlrtAliasP(const mxArray* array);
void emlrtDestroyArray(const mxArray** reference);

// The most extents an argument may be declared with.
constexpr uint32_T kMaxArgumentDimensions = 8;

// Ends the call with "EMLRT:runTime:InvalidArgument" unless `array` is a
// non-sparse array of `className` with the given complexity and shape:
// `dimensionCount` 0 for a scalar (1 x 1); 1 for a column (n x 1); 2 for a
// 2-D matrix; 3 up to kMaxArgumentDimensions for an array of at most that
// many extents. `actualExtents` receives `dimensionCount` extents, 1 for
// each trailing singleton the host dropped.
void emlrtCheckBuiltInR2012b(const CallFrame* frame, const ArgumentLabel* label,
                             const mxArray* array, const char* className, boolean_T complex,
                             uint32_T dimensionCount, const void* extents);
void emlrtCheckVsBuiltInR2012b(const CallFrame* frame, const ArgumentLabel* label,
                               const mxArray* array, const char* className, boolean_T complex,
                               uint32_T dimensionCount, const int32_T* maximumExtents,
                               const boolean_T* variableExtents, int32_T* actualExtents);

mxArray* emlrtCreateDoubleScalar(real_T value);
mxArray* emlrtCreateNumericArray(int32_T dimensionCount, const int32_T* extents,
                                 mxClassID classId, mxComplexity complexity);
void emlrtSetDimensions(mxArray* array, const int32_T* extents, int32_T count);
void emlrtAssign(const mxArray** variable, const mxArray* array);

// Hands the first `count` results to the host's output slots.
void emlrtReturnArrays(int32_T count, mxArray* outputs[], const mxArray* const results[]);
