// readHorizon, readImpact and sizeResponses: the checks of H and S the
// two response kernels share, and the sizing of Phi, each failing site
// with its sentence in the caller's terms.
#include "tvvar/response_shape.h"

#include "runtime/checks/checks.h"
#include "runtime/errors/errors.h"
#include "runtime/errors/site_records.h"

namespace {

constexpr const char* kPath = "tvvar/response_shape.cpp";
constexpr SiteSource kHorizonSource{"readHorizon", kPath};
constexpr SiteSource kImpactSource{"readImpact", kPath};
constexpr SiteSource kSizeSource{"sizeResponses", kPath};

// H is a whole number of 0 or more, and H + 1 an extent.
constexpr ValueSiteInfo kHorizonSign = kHorizonSource.nonNegative(__LINE__, 3);
constexpr ValueSiteInfo kHorizonValue = kHorizonSource.integer(__LINE__, 3);
constexpr ErrorSiteInfo kHorizonExtent = kHorizonSource.error(__LINE__, 3);
// S is [], n x n, or n x n x T.
constexpr SizeSiteInfo kImpactMatrix = kImpactSource.size(2, __LINE__, 3);
constexpr SizeSiteInfo kImpactPeriods = kImpactSource.size(3, __LINE__, 3);
// Phi's element count is an extent; its storage.
constexpr ErrorSiteInfo kResultCount = kSizeSource.error(__LINE__, 3);
constexpr ErrorSiteInfo kResultGrowth = kSizeSource.error(__LINE__, 3);

constexpr const char* kImpactShape =
    "S is {extentsA}, not {extentsB}: the impact matrix is n-by-n (every date's) or "
    "n-by-n-by-T (one per date), with n = size(A, 1) = {n} and T = {T}; S = [] means none.";

constexpr SiteWords kWords[] = {
    {&kHorizonSign, "H = {H} must be a whole number of 0 or more."},
    {&kHorizonValue, "H = {H} must be a whole number."},
    {&kHorizonExtent,
     "H = {H}: the responses at horizons 0 .. H number H + 1, more than the largest extent "
     "2147483647."},
    {&kImpactMatrix, kImpactShape},
    {&kImpactPeriods, kImpactShape},
    {&kResultCount,
     "Phi would hold n*n*(H+1)*T = {n}*{n}*({H}+1)*{T} elements, more than 2147483647."},
    {&kResultGrowth, kAllocatesOnly},
};

}  // namespace

const SiteWordsTable kResponseShapeWords = wordsTable(kWords);

int32_T readHorizon(const CallFrame* frame, real_T H) {
  // NaN is not negative: the whole-number check reports it.
  if (!std::isnan(H)) checkNonNegative(H, kHorizonSign, frame);
  const int32_T count = checkInteger(H, kHorizonValue, frame);
  checkExtent(H + 1.0, kHorizonExtent, frame, "count H + 1");
  return count;
}

ImpactMatrices readImpact(const CallFrame* frame, const emxDynArray_real_T* S, int32_T n,
                          int32_T T) {
  // A record of fewer extents reads as one with trailing extents of 1.
  const int32_T rows = S->numDims > 0 ? S->size[0] : 1;
  const int32_T columns = S->numDims > 1 ? S->size[1] : 1;
  // A 0-by-0 S, or one left out, is none: an n-by-n S has n >= 1 rows.
  if (rows == 0 && columns == 0) return {nullptr, 0};
  int32_T periods = 1;  // the extents after the second, taken together
  for (int32_T k = 2; k < S->numDims; ++k) periods *= S->size[k];
  const int32_T wanted[3] = {n, n, T};
  const bool perDate = periods != 1;
  const SizeSiteInfo& site = perDate ? kImpactPeriods : kImpactMatrix;
  const int32_T extents[3] = {rows, columns, periods};
  checkSizeEqND(extents, wanted, site, frame);
  return {S->data, perDate ? int64_t(n) * n : 0};
}

void sizeResponses(const CallFrame* frame, emxDynArray_real_T* Phi, int32_T n, int32_T H,
                   int32_T T) {
  const real_T count = real_T(n) * n * (real_T(H) + 1.0) * T;
  if (count > kLargestExtent) raiseSizeOverflow(frame, &kResultCount, "count n*n*(H+1)*T", count);
  const int32_T oldNumel = numel(Phi);
  const int32_T extents[4] = {n, n, H + 1, T};
  for (int32_T k = 0; k < 4; ++k) Phi->size[k] = extents[k];
  ensureCapacity(frame, Phi, oldNumel, &kResultGrowth, "Phi", Growth::Exact);
}
