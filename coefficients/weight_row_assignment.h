// The row assignment both weight kernels use to write a period's weights
// into a T x T output: target(row, firstColumn .. lastColumn) <-
// weights(firstSource .. lastSource), with the checks of a MATLAB
// sub-assignment at the caller's sites.
#pragma once

#include "runtime/call_frame.h"
#include "runtime/dyn_array.h"

struct RowAssignmentSites {
  const BoundsSiteInfo& source;      // both ends of the source range, on the weight row
  const BoundsSiteInfo& column;      // both ends of the column range, on the target
  const BoundsSiteInfo& row;         // the row, on the target
  const SizeSiteInfo& assignment;    // target region against source shape
};

// The checks alone, in their order: both ends of the source range, both
// ends of the column range, the row, then the region against the source.
void checkWeightRowAssignment(const CallFrame* frame, const emxDynArray_real_T* target,
                              int32_T row, int32_T firstColumn, int32_T lastColumn,
                              const emxDynArray_real_T* weights, int32_T firstSource,
                              int32_T lastSource, const RowAssignmentSites& sites);

// The checks, then the assignment.
void assignWeightRow(const CallFrame* frame, emxDynArray_real_T* target, int32_T row,
                     int32_T firstColumn, int32_T lastColumn, const emxDynArray_real_T* weights,
                     int32_T firstSource, int32_T lastSource, const RowAssignmentSites& sites);
