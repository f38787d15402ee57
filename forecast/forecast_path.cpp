#include "forecast/forecast_path.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "coefficients/weight_recursion.h"
#include "forecast/sum.h"
#include "runtime/checks/checks.h"
#include "runtime/errors/errors.h"
#include "runtime/storage/heap_reference_stack.h"
#include "runtime/math/scalar_math.h"

namespace {

// The work rows of one call, created before the first step and resized in
// place at every step. The step's coefficient rows and the windows the
// products are taken from are read where they lie, in postphi, postfhi,
// beta and the path, and the products of the weight recursion and of the
// shock term are added up as they are formed: the same products, summed in
// the same order, as sum gives for their rows.
struct WorkRows {
  emxDynArray_real_T* beta;
  emxDynArray_real_T* laggedProducts;
};

void createWorkRows(const CallFrame* frame, const ForecastSites& sites, WorkRows& work) {
  emxInit_real_T(frame, &work.beta, 2, &sites.betaCreation, true);
  emxInit_real_T(frame, &work.laggedProducts, 2, &sites.growth, true);
}

void releaseWorkRows(WorkRows& work) {
  emxFree_real_T(&work.laggedProducts);
  emxFree_real_T(&work.beta);
}

// Row `row` of a coefficient matrix, where it lies: element m (1-based) at
// values[stride * (m - 1)].
struct CoefficientRow {
  const real_T* values;
  int32_T stride;
  int32_T extents[2];  // 1 x columns
};

// forecasts <- zeros(1, N) with N = nf + h, which must be a whole,
// non-negative number that fits an extent. Returns N.
int32_T sizePath(const CallFrame* frame, const ForecastSites& sites, int32_T nf, real_T horizon,
                 emxDynArray_real_T* forecasts) {
  resize2D(frame, forecasts, 1, forecasts->size[1], &sites.growth);
  const real_T N = real_T(nf) + horizon;
  checkNonNegative(N, sites.pathLengthSign, frame);
  const int32_T length = checkInteger(N, sites.pathLengthValue, frame);
  // The integer check passes whole numbers of any size.
  checkExtent(N, sites.pathLengthRange, frame);
  resizeZeros2D(frame, forecasts, 1, length, &sites.growth);
  return length;
}

// forecasts(1 .. nf) <- ystar(T - nf + 1 .. T), oldest first.
void copyHistory(const CallFrame* frame, const ForecastSites& sites,
                 const emxDynArray_real_T* ystar, int32_T nf, emxDynArray_real_T* forecasts) {
  if (nf < 1) return;
  const int32_T T = ystar->size[0];
  const int32_T first = T - nf + 1;
  checkBounds(first, T, sites.historySource, frame);
  checkBounds(T, T, sites.historySource, frame);
  checkBounds(1, forecasts->size[1], sites.historyTarget, frame);
  checkBounds(nf, forecasts->size[1], sites.historyTarget, frame);
  checkSizeEq1D(nf, T - first + 1, sites.historyLengths, frame);
  for (int32_T m = 0; m < nf; ++m) forecasts->data[m] = ystar->data[first - 1 + m];
}

// matrix(row, :), once the row has passed its bounds check.
CoefficientRow takeRow(const CallFrame* frame, const emxDynArray_real_T* matrix, int32_T row,
                       const BoundsSiteInfo& rowSite) {
  const int32_T rows = matrix->size[0];
  checkBounds(row, rows, rowSite, frame);
  return CoefficientRow{matrix->data + (row - 1), rows, {1, matrix->size[1]}};
}

// Fills beta (1 x (T + na)) with na - 1 leading zeros, the unit weight at
// position na and then psi_1, psi_2, ... until the tail mean drops below
// 1e-10 or position lags + na is filled. Returns that last position, the
// end of the weights the step keeps.
int64_t expandWeights(const CallFrame* frame, const ForecastSites& sites, int32_T lags, int32_T T,
                      const CoefficientRow& phiRow, WorkRows& work) {
  emxDynArray_real_T* beta = work.beta;
  const int32_T na = phiRow.extents[1];

  if (int64_t(T) + na > INT32_MAX) raiseSizeOverflow(frame, &sites.betaCreation);
  const int32_T length = T + na;
  resize2D(frame, beta, 1, length, &sites.growth);
  std::fill_n(beta->data, length, 0.0);
  checkBounds(na, length, sites.unitWeight, frame);
  beta->data[na - 1] = 1.0;

  // Compared in 64 bits: for vendrik, ne + na may exceed the 32-bit range.
  const int64_t last = int64_t(lags) + na;
  // The operands of every step have the extents of phiRow, so their size
  // check passes or fails at once; the window's bounds hold for every step
  // that the check of position j lets through.
  const int32_T windowExtents[2] = {1, na};
  checkSizeEqND(phiRow.extents, windowExtents, sites.recursionOperands, frame);
  // Each step's sum has na terms, and sum fails only for more than
  // 2147483646: a step that passes its position's check has fewer.
  const WeightRecursionSites recursionSites = {sites.recursionWindow, sites.recursionTarget,
                                               sites.tailWindow};
  const LagCoefficients phi{phiRow.values, phiRow.stride, na};
  expandWeightRecursion(frame, recursionSites, {phi, beta->data, length, na, last});
  return last;
}

// beta <- beta(na .. last), so that beta(k) = psi_(k-1). Returns where the
// kept weights lie: they stay in place, na - 1 positions into the storage,
// rather than moving to its front; nothing but this step reads them, and
// the storage keeps its capacity for the next step's beta.
const real_T* trimWeights(const CallFrame* frame, const ForecastSites& sites, int64_t last,
                          int32_T na, WorkRows& work) {
  emxDynArray_real_T* beta = work.beta;
  checkBounds(na, beta->size[1], sites.weightTrim, frame);
  if (last > INT32_MAX) raiseSizeOverflow(frame, &sites.weightTrimRange);
  checkBounds(int32_T(last), beta->size[1], sites.weightTrim, frame);
  const int32_T kept = int32_T(last) - na + 1;
  resize2D(frame, beta, 1, kept, &sites.growth);
  return beta->data + (na - 1);
}

// laggedProducts(m) = forecasts(t - m) * fhiRow(m), m = 1 .. nf.
void laggedTerm(const CallFrame* frame, const ForecastSites& sites,
                const emxDynArray_real_T* forecasts, int32_T t, const CoefficientRow& fhiRow,
                WorkRows& work) {
  const int32_T nf = fhiRow.extents[1];
  checkBoundsDescending(t - 1, nf, forecasts->size[1], sites.laggedWindow, frame);
  const int32_T windowExtents[2] = {1, nf};
  checkSizeEqND(fhiRow.extents, windowExtents, sites.laggedOperands, frame);
  emxDynArray_real_T* products = work.laggedProducts;
  resize2D(frame, products, 1, nf, &sites.growth);
  const real_T* path = forecasts->data;
  const real_T* fhi = fhiRow.values;
  real_T* productValues = products->data;
  for (int32_T m = 1; m <= nf; ++m) {
    productValues[m - 1] = path[t - m - 1] * fhi[fhiRow.stride * (m - 1)];
  }
}

// The checks of the shock term beta(k) * eplus(s + k - 1): the weights
// 1 .. length(beta) - s against the shocks s .. ne, which must be as many.
// Returns their count.
int32_T checkShockTerm(const CallFrame* frame, const ForecastSites& sites,
                       const emxDynArray_real_T* eplus, int32_T s, const WorkRows& work) {
  const emxDynArray_real_T* beta = work.beta;
  const int32_T ne = eplus->size[0];
  const int32_T e = beta->size[1] - s;
  int32_T weightCount = 0;
  if (e >= 1) {
    checkBounds(1, beta->size[1], sites.shockWeights, frame);
    checkBounds(e, beta->size[1], sites.shockWeights, frame);
    weightCount = e;
  }
  int32_T shockCount = 0;
  if (s <= ne) {
    checkBounds(s, ne, sites.shockRange, frame);
    checkBounds(ne, ne, sites.shockRange, frame);
    shockCount = ne - s + 1;
  }
  emlrtVectorVectorIndexCheckR2012b(ne, 1, 1, shockCount, &sites.shockOrientation, frame);
  const int32_T weightExtents[2] = {1, weightCount};
  const int32_T shockExtents[2] = {1, shockCount};
  checkSizeEqND(weightExtents, shockExtents, sites.shockOperands, frame);
  return weightCount;
}

// beta(1) * eplus(s) + ... + beta(count) * eplus(s + count - 1), with
// beta's kept weights at `weights`.
real_T shockSum(const CallFrame* sumFrame, const emxDynArray_real_T* eplus, int32_T s,
                int32_T count, const real_T* weights) {
  if (sumFails(1, count)) raiseSumFailure(sumFrame, 1, count);
  if (count == 0) return 0.0;
  const real_T* shocks = eplus->data + (s - 1);
  real_T total = weights[0] * shocks[0];
  for (int32_T k = 1; k < count; ++k) total += weights[k] * shocks[k];
  return total;
}

// One forecast step: forecasts(nf + s).
void forecastStep(const CallFrame* frame, const ForecastSites& sites, int32_T lags, int32_T s,
                  const emxDynArray_real_T* postphi, const emxDynArray_real_T* postfhi,
                  const emxDynArray_real_T* eplus, const emxDynArray_real_T* ystar,
                  emxDynArray_real_T* forecasts, WorkRows& work) {
  const int32_T nf = postfhi->size[1];
  const int32_T t = (s - 1) + (nf + 1);
  const CoefficientRow phiRow = takeRow(frame, postphi, s, sites.phiRowIndex);
  const CoefficientRow fhiRow = takeRow(frame, postfhi, s, sites.fhiRowIndex);
  const int64_t last = expandWeights(frame, sites, lags, ystar->size[0], phiRow, work);
  const real_T* weights = trimWeights(frame, sites, last, phiRow.extents[1], work);
  laggedTerm(frame, sites, forecasts, t, fhiRow, work);
  const int32_T shockCount = checkShockTerm(frame, sites, eplus, s, work);

  checkBounds(t, forecasts->size[1], sites.pathPosition, frame);
  const CallFrame sumFrame = nestedFrame(frame, &sites.stepSum);
  const real_T shocks = shockSum(&sumFrame, eplus, s, shockCount, weights);
  const real_T lagged = sum(&sumFrame, work.laggedProducts);
  forecasts->data[t - 1] = shocks + lagged;
  pollInterrupt(frame);
}

// forecasts <- forecasts(nf + 1 .. N): the kept values move to the front in
// place; the storage keeps its capacity.
void trimPath(const CallFrame* frame, const ForecastSites& sites, int32_T nf,
              emxDynArray_real_T* forecasts) {
  const int32_T N = forecasts->size[1];
  int32_T count = 0;
  if (nf < N) {
    checkBounds(nf + 1, N, sites.pathTrim, frame);
    checkBounds(N, N, sites.pathTrim, frame);
    count = N - nf;
  }
  if (count > 0) {
    std::memmove(forecasts->data, forecasts->data + nf, sizeof(real_T) * size_t(count));
  }
  resize2D(frame, forecasts, 1, count, &sites.growth);
}

}  // namespace

void simulateForecastPath(const CallFrame* frame, const ForecastSites& sites, int32_T lags,
                          const emxDynArray_real_T* postphi, const emxDynArray_real_T* postfhi,
                          const emxDynArray_real_T* eplus, real_T horizon,
                          const emxDynArray_real_T* ystar, emxDynArray_real_T* forecasts) {
  emlrtHeapReferenceStackEnterFcnR2012b(frame);
  const int32_T nf = postfhi->size[1];
  sizePath(frame, sites, nf, horizon, forecasts);
  copyHistory(frame, sites, ystar, nf, forecasts);

  const real_T first = real_T(nf) + 1.0;
  const real_T end = real_T(nf) + horizon;
  const int32_T count = toInt32((1.0 - first) + end);
  emlrtForLoopVectorCheckR2012b(first, 1.0, end, kDoubleClassId, count, &sites.loopRange, frame);

  WorkRows work{};
  createWorkRows(frame, sites, work);
  for (int32_T step = 0; step < count; ++step) {
    forecastStep(frame, sites, lags, step + 1, postphi, postfhi, eplus, ystar, forecasts, work);
  }
  releaseWorkRows(work);

  trimPath(frame, sites, nf, forecasts);
  emlrtHeapReferenceStackLeaveFcnR2012b(frame);
}
