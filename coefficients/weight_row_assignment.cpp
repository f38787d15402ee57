#include "coefficients/weight_row_assignment.h"

#include "runtime/checks.h"

void assignWeightRow(const CallFrame* frame, emxDynArray_real_T* target, int32_T row,
                     int32_T firstColumn, int32_T lastColumn, const emxDynArray_real_T* weights,
                     int32_T firstSource, int32_T lastSource, emxDynArray_int32_T* columns,
                     const RowAssignmentSites& sites) {
  checkBounds(firstSource, weights->size[1], sites.source, frame);
  checkBounds(lastSource, weights->size[1], sites.source, frame);
  checkBounds(firstColumn, target->size[1], sites.column, frame);
  checkBounds(lastColumn, target->size[1], sites.column, frame);
  const int32_T columnCount = lastColumn - firstColumn + 1;
  resize1D(frame, columns, columnCount, &sites.growth);
  for (int32_T c = 0; c < columnCount; ++c) columns->data[c] = firstColumn - 1 + c;
  checkBounds(row, target->size[0], sites.row, frame);
  const int32_T region[2] = {1, columnCount};
  const int32_T value[2] = {1, lastSource - firstSource + 1};
  emlrtSubAssignSizeCheckR2012b(region, 2, value, 2, &sites.assignment, frame);
  const int32_T rows = target->size[0];
  for (int32_T c = 0; c < columnCount; ++c) {
    target->data[(row - 1) + rows * columns->data[c]] = weights->data[firstSource - 1 + c];
  }
}
