/*
 * Copies a stretch of a weight row vector into part of one row of a column-major matrix, once the
 * ranges and shapes have been checked against both arrays.
 */
#include "coefficients/weight_row_assignment.h"

#include "runtime/checks/checks.h"

void checkWeightRowAssignment(const CallFrame* frame, const emxDynArray_real_T* target,
                              int32_T row, int32_T firstColumn, int32_T lastColumn,
                              const emxDynArray_real_T* weights, int32_T firstSource,
                              int32_T lastSource, const RowAssignmentSites& sites) {
  checkBounds(firstSource, weights->size[1], sites.source, frame);
  checkBounds(lastSource, weights->size[1], sites.source, frame);
  checkBounds(firstColumn, target->size[1], sites.column, frame);
  checkBounds(lastColumn, target->size[1], sites.column, frame);
  checkBounds(row, target->size[0], sites.row, frame);
  // Both ends are inclusive, so columns 3..6 and sources 1..4 each give the shape 1 x 4 and agree.
  const int32_T region[2] = {1, lastColumn - firstColumn + 1};
  const int32_T value[2] = {1, lastSource - firstSource + 1};
  emlrtSubAssignSizeCheckR2012b(region, 2, value, 2, &sites.assignment, frame);
}

void assignWeightRow(const CallFrame* frame, emxDynArray_real_T* target, int32_T row,
                     int32_T firstColumn, int32_T lastColumn, const emxDynArray_real_T* weights,
                     int32_T firstSource, int32_T lastSource, const RowAssignmentSites& sites) {
  checkWeightRowAssignment(frame, target, row, firstColumn, lastColumn, weights, firstSource,
                           lastSource, sites);
  const int32_T rows = target->size[0];
  // Neighbours in a row lie `rows` doubles apart: with 5 rows, row 2 and column 3 start at offset
  // 1 + 5 * 2 = 11.
  real_T* column = target->data + (row - 1) + rows * (firstColumn - 1);
  // Read with step 1, so `weights` must be a single row.
  const real_T* source = weights->data + (firstSource - 1);
  // The size check has already matched this count to the source range, so it bounds the reads too.
  const int32_T count = lastColumn - firstColumn + 1;
  for (int32_T c = 0; c < count; ++c) column[rows * c] = source[c];
}
