// orvane: the largest root modulus over all periods.
//
// Arguments: parvec (n x 1, T = n / p periods of p coefficients, read
// only) and p. Result: max over periods of the period's largest root
// modulus; a period whose roots are all NaN (the eigenvalue iteration gave
// up) is ignored unless every period is.
// Failures: T must be a non-negative whole number (non-negative and
// integer checks); each index into parvec must be whole and in range;
// "MATLAB:roots:NonFiniteInput" for an Inf or NaN coefficient;
// "Coder:toolbox:eml_min_or_max_varDimZero" when there is no period or a
// period has no coefficient (p < 1).
#include "roots/orvane.h"

#include "roots/max_ignoring_nan.h"
#include "roots/period_max_modulus.h"
#include "runtime/checks/checks.h"
#include "runtime/storage/heap_reference_stack.h"
#include "runtime/errors/identified_errors.h"
#include "runtime/errors/site_records.h"
#include "runtime/errors/site_words.h"
#include "runtime/errors/toolbox_paths.h"

namespace {

constexpr SiteSource kOrvaneSource{"orvane", ENTRY_POINT_FILE("orvane")};

constexpr CallSiteInfo kPeriodCall = kOrvaneSource.call(8);
constexpr CallSiteInfo kFinalMaxCall = kOrvaneSource.call(11);

constexpr ErrorSiteInfo kRootvecCreation = kOrvaneSource.error(4, 1);
constexpr ErrorSiteInfo kCoefvecCreation = kOrvaneSource.error(7, 5);
constexpr ErrorSiteInfo kGrowth = kOrvaneSource.error(1, 24);
constexpr ErrorSiteInfo kModvecGrowth = kOrvaneSource.error(8, 22);
constexpr ErrorSiteInfo kLoopRange = kOrvaneSource.error(6, 1);

constexpr ValueSiteInfo kPeriodCountSign = kOrvaneSource.nonNegative(4, 17);
constexpr ValueSiteInfo kPeriodCountValue = kOrvaneSource.integer(4, 17);
constexpr ValueSiteInfo kIndexValue = kOrvaneSource.integer(7, 11);
constexpr SizeSiteInfo kSliceShape = kOrvaneSource.size(-1, 7, 11);
constexpr BoundsSiteInfo kIndexBounds = kOrvaneSource.bounds(7, 11, "parvec");
constexpr BoundsSiteInfo kRootvecBounds = kOrvaneSource.bounds(8, 5, "rootvec");

// What each site tells the caller when its check fails.
constexpr SiteWords kOrvaneWords[] = {
    {&kPeriodCountSign,
     "p = {p} must be a positive whole number: parvec has {numel(parvec)|element}, so "
     "numel(parvec) / p = {value|period}."},
    {&kPeriodCountValue,
     "parvec has {numel(parvec)|element}, not a whole number of periods of p = {p}: p "
     "must be a positive whole number and numel(parvec) / p = {value} a whole number of periods."},
    {&kIndexValue, kFractionalSliceStart},
    {&kSliceShape, kSliceBeyondParvec},
    {&kIndexBounds,
     "parvec has {high|element}, fewer than a period of p = {p} coefficients needs: a "
     "period reads parvec({index})."},
    {&kRootvecBounds, "Period {index} is stored beyond the {high|period} (internal guard)."},
    {&kLoopRange, "The periods 1:T must number numel(parvec) / p (internal guard)."},
    {&kRootvecCreation, kAllocatesOnly},
    {&kCoefvecCreation, kAllocatesOnly},
    {&kGrowth, kAllocatesOnly},
    {&kModvecGrowth, kAllocatesOnly},
};

constexpr SiteWordsTable kOrvaneTable = wordsTable(kOrvaneWords);
const PeriodTables kOrvaneTables = periodTables(kOrvaneTable);

const PeriodSites kSites = {&kPeriodCall, &kSliceShape, &kIndexValue, &kIndexBounds,
                            &kGrowth,     &kGrowth,     &kModvecGrowth};

}  // namespace

real_T orvane(const CallFrame* frame, const emxDynArray_real_T* parvec, real_T p) {
  emlrtHeapReferenceStackEnterFcnR2012b(frame);
  const CallWords words = periodCallWords(kOrvaneTables, parvec, p);
  const CallWordsScope described(frame, words);
  emxDynArray_real_T* rootvec = nullptr;
  PeriodWork work{};
  emxInit_real_T(frame, &rootvec, 1, &kRootvecCreation, true);
  createPeriodWork(frame, kSites, kCoefvecCreation, kGrowth, work);

  const real_T T = real_T(parvec->size[0]) / p;
  checkNonNegative(T, kPeriodCountSign, frame);
  const int32_T periods = checkInteger(T, kPeriodCountValue, frame);
  resize1D(frame, rootvec, periods, &kGrowth);
  for (int32_T i = 0; i < periods; ++i) rootvec->data[i] = 0.0;

  emlrtForLoopVectorCheckR2012b(1.0, 1.0, T, kDoubleClassId, periods, &kLoopRange, frame);
  guardCountedLoop(frame, periods);
  for (int32_T i = 1; i <= periods; ++i) {
    const real_T largest = periodMaxModulus(frame, kSites, parvec, p, real_T(i - 1), work);
    rootvec->data[checkBounds(i, rootvec->size[0], kRootvecBounds, frame) - 1] = largest;
    pollInterrupt(frame);
  }

  const CallFrame finalFrame = nestedFrame(frame, &kFinalMaxCall);
  const real_T result = max(&finalFrame, rootvec);

  releasePeriodWork(work);
  emxFree_real_T(&rootvec);
  emlrtHeapReferenceStackLeaveFcnR2012b(frame);
  return result;
}
