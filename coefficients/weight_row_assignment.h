// The row assignment both weight kernels use to write a period's weights
// into a T x T output: target(row, firstColumn .. lastColumn) <-
// weights(firstSource .. lastSource), with the checks of a MATLAB
// sub-assignment at the caller's sites.
#pragma once

#include "runtime/errors/call_frame.h"
#include "runtime/storage/dyn_array.h"

struct RowAssignmentSites {
  const BoundsSiteInfo& source;      // both ends of the source range, on the weight row
  const BoundsSiteInfo& column;      // both ends of the column range, on the target
  const BoundsSiteInfo& row;         // the row, on the target
  const SizeSiteInfo& assignment;    // target region against source shape
};

// What the checks of a row assignment into Xbeta or B tell the caller,
// the same in both weight kernels, whose tables key them by their sites.
struct RowAssignmentSentences {
  const char* source;
  const char* column;
  const char* row;
  const char* assignment;
};
constexpr RowAssignmentSentences kXbetaRowSentences = {
    "Row weights for Xbeta read beta({index}) of {high|position} (internal guard).",
    "A row of Xbeta is written at column {index} of {high} (internal guard).",
    "Row {index} of Xbeta is written, which has {high|row} (internal guard).",
    "A row of Xbeta of size {extentsA} receives weights of size {extentsB} (internal guard).",
};
constexpr RowAssignmentSentences kBRowSentences = {
    "Row weights for B read beta({index}) of {high|position} (internal guard).",
    "A row of B is written at column {index} of {high} (internal guard).",
    "Row {index} of B is written, which has {high|row} (internal guard).",
    "A row of B of size {extentsA} receives weights of size {extentsB} (internal guard).",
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
