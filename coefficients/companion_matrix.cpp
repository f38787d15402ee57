/*
 * Assembles the companion matrix column by column from a strided view of one coefficient row and a
 * lower block cached in the caller's CompanionWork. Two marks there carry state between calls:
 * builtOrder decides whether the identity and lower block are rebuilt, lowerRowsAt whether the
 * target needs more than its first row.
 */
#include "coefficients/companion_matrix.h"

#include "coefficients/eye.h"
#include "runtime/checks/checks.h"

namespace {

// lowerBlock <- [identity, zeroColumn], both of s - 1 rows.
void buildLowerBlock(const CallFrame* frame, int32_T s, const CompanionSites& sites,
                     CompanionWork& work) {
  const int32_T order = s - 1;
  resize2D(frame, work.zeroColumn, order, 1, &sites.growth);
  real_T* zeros = work.zeroColumn->data;
  for (int32_T k = 0; k < order; ++k) zeros[k] = 0.0;
  emxDynArray_real_T* lower = work.lowerBlock;
  resize2D(frame, lower, order, s, &sites.growth);
  real_T* block = lower->data;
  const real_T* identity = work.identity->data;
  // Storage is column-major, so the zero column simply follows the identity's cells: for s = 3,
  // cells 0 to 3 hold the identity and 4 to 5 the zeros.
  const int32_T identityCells = order * order;
  for (int32_T k = 0; k < identityCells; ++k) block[k] = identity[k];
  for (int32_T k = 0; k < order; ++k) block[identityCells + k] = zeros[k];
}

}  // namespace

void buildCompanionMatrix(const CallFrame* frame, const emxDynArray_real_T* phimatl, int32_T r,
                          const CompanionSites& sites, CompanionWork& work,
                          emxDynArray_real_T* target) {
  const int32_T rows = phimatl->size[0];
  const int32_T s = phimatl->size[1];
  if (s == 1) {
    const int32_T position = checkBounds(r, numel(phimatl), sites.scalarElement, frame);
    resize2D(frame, target, 1, 1, &sites.growth);
    target->data[0] = phimatl->data[position - 1];
    return;
  }

  const real_T order = checkNonNegative(real_T(s) - 1.0, sites.orderSign, frame);
  const bool built = work.builtOrder == s;
  if (!built) {
    const CallFrame identityFrame = nestedFrame(frame, &sites.identityCall);
    eye(&identityFrame, order, work.identity);
  }
  checkDimSizeEq(work.identity->size[0], s - 1, sites.identityRows, frame);

  checkBounds(r, rows, sites.row, frame);
  // Neighbours in a row lie `rows` elements apart: with rows = 4 and r = 2 the offsets are 1, 5,
  // 9.
  const real_T* first = phimatl->data + (r - 1);
  int32_T firstStride = rows;
  int32_T firstColumns = s;
  if (sites.copiesRow) {
    emxDynArray_real_T* copy = work.coefficientRow;
    resize2D(frame, copy, 1, s, &sites.growth);
    real_T* coefficients = copy->data;
    for (int32_T c = 0; c < s; ++c) coefficients[c] = first[rows * c];
    first = coefficients;
    firstStride = 1;
    firstColumns = copy->size[1];
  }

  if (!built) {
    buildLowerBlock(frame, s, sites, work);
    work.builtOrder = s;
  }
  checkDimSizeEq(firstColumns, work.lowerBlock->size[1], sites.rowColumns, frame);

  resize2D(frame, target, s, s, &sites.growth);
  real_T* matrix = target->data;
  // The address is compared after the resize, so storage that moved gets a full build; `built`
  // rules out a lower block laid out for another s.
  if (sites.targetKept && built && work.lowerRowsAt == matrix) {
    for (int32_T c = 0; c < s; ++c) matrix[s * c] = first[firstStride * c];
    return;
  }
  const real_T* lower = work.lowerBlock->data;
  for (int32_T c = 0; c < s; ++c) {
    matrix[s * c] = first[firstStride * c];
    // The lower block has one row fewer than the target: for s = 3, c = 1, cells 4 and 5 take
    // lower cells 2 and 3.
    for (int32_T q = 1; q < s; ++q) matrix[q + s * c] = lower[(q - 1) + (s - 1) * c];
  }
  if (sites.targetKept) work.lowerRowsAt = matrix;
}
