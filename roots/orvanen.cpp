// orvanen: 1 when every period's roots lie strictly inside the unit
// circle, 0 otherwise.
//
// Arguments: parvec (n x 1, periods of p coefficients, read only) and p.
// Walks periods 1, 2, ... and stops with 0 at the first period whose
// largest root modulus is 1 or more, or with 1 after period T = n / p. A
// period whose roots are all NaN (the eigenvalue iteration gave up) counts
// as inside. No check is made on T: when it is not a positive whole
// number, the walk ends at a period with a root on or outside the unit
// circle or with an error once a period's indices pass the end of parvec.
// Failures: the vector-index, integer and bounds checks on each index
// into parvec; "MATLAB:roots:NonFiniteInput" for an Inf or NaN
// coefficient; "Coder:toolbox:eml_min_or_max_varDimZero" when a period
// has no coefficient (p < 1, or p NaN or negative).
#include "roots/orvanen.h"

#include "roots/period_max_modulus.h"
#include "runtime/checks/checks.h"
#include "runtime/storage/heap_reference_stack.h"
#include "runtime/errors/site_records.h"
#include "runtime/errors/site_words.h"
#include "runtime/errors/toolbox_paths.h"

namespace {

constexpr SiteSource kOrvanenSource{"orvanen", ENTRY_POINT_FILE("orvanen")};

constexpr CallSiteInfo kPeriodCall = kOrvanenSource.call(11);

constexpr ErrorSiteInfo kCoefvecCreation = kOrvanenSource.error(10, 5);
constexpr ErrorSiteInfo kGrowth = kOrvanenSource.error(1, 21);
constexpr ErrorSiteInfo kModvecGrowth = kOrvanenSource.error(11, 19);

constexpr ValueSiteInfo kIndexValue = kOrvanenSource.integer(10, 11);
constexpr SizeSiteInfo kSliceShape = kOrvanenSource.size(-1, 10, 11);
constexpr BoundsSiteInfo kIndexBounds = kOrvanenSource.bounds(10, 11, "parvec");

// What each site tells the caller when its check fails.
constexpr SiteWords kOrvanenWords[] = {
    {&kIndexValue, kFractionalSliceStart},
    {&kSliceShape, kSliceBeyondParvec},
    {&kIndexBounds,
     "parvec has {high|element} and ran out at parvec({index}) before a period had a root "
     "of modulus 1 or more: numel(parvec) must be a whole number of periods of p = {p} "
     "coefficients."},
    {&kCoefvecCreation, kAllocatesOnly},
    {&kGrowth, kAllocatesOnly},
    {&kModvecGrowth, kAllocatesOnly},
};

constexpr SiteWordsTable kOrvanenTable = wordsTable(kOrvanenWords);
const PeriodTables kOrvanenTables = periodTables(kOrvanenTable);

const PeriodSites kSites = {&kPeriodCall, &kSliceShape, &kIndexValue, &kIndexBounds,
                            &kGrowth,     &kGrowth,     &kModvecGrowth};

}  // namespace

real_T orvanen(const CallFrame* frame, const emxDynArray_real_T* parvec, real_T p) {
  emlrtHeapReferenceStackEnterFcnR2012b(frame);
  const CallWords words = periodCallWords(kOrvanenTables, parvec, p);
  const CallWordsScope described(frame, words);
  PeriodWork work{};
  createPeriodWork(frame, kSites, kCoefvecCreation, kGrowth, work);

  const real_T T = real_T(parvec->size[0]) / p;
  real_T result = 1.0;
  bool done = false;
  real_T c = 0.0;
  while (!done) {
    c += 1.0;
    if (periodMaxModulus(frame, kSites, parvec, p, c - 1.0, work) >= 1.0) {
      done = true;
      result = 0.0;
    }
    if (c == T) done = true;
    pollInterrupt(frame);
  }

  releasePeriodWork(work);
  emlrtHeapReferenceStackLeaveFcnR2012b(frame);
  return result;
}
