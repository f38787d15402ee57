// readCoefficientLayout and checkPeriodFinite: the checks of A and p that
// every time-varying VAR kernel makes first, worded in the caller's terms.
// Each site record carries the line it stands on, so a failing site
// points at this file.
#include "tvvar/coefficient_layout.h"

#include "runtime/checks/checks.h"
#include "runtime/errors/errors.h"
#include "runtime/errors/identified_errors.h"
#include "runtime/math/scalar_math.h"
#include "runtime/errors/site_records.h"

namespace {

constexpr const char* kPath = "tvvar/coefficient_layout.cpp";
constexpr SiteSource kReader{"readCoefficientLayout", kPath};
constexpr SiteSource kFinite{"checkPeriodFinite", kPath};

// p is a whole number of at least 1.
constexpr ErrorSiteInfo kLagOrder = kReader.error(__LINE__, 3);
// A has at least one row.
constexpr ErrorSiteInfo kNoRows = kReader.error(__LINE__, 3);
// n * p fits an extent.
constexpr ErrorSiteInfo kOrderExtent = kReader.error(__LINE__, 3);
// A 3-D A has n * p columns.
constexpr ErrorSiteInfo kPeriodColumns = kReader.error(__LINE__, 3);
// A 2-D A has whole periods of n * p columns.
constexpr ErrorSiteInfo kWholePeriods = kReader.error(__LINE__, 3);
// Every coefficient of a period is finite.
constexpr ErrorSiteInfo kFiniteCoefficients = kFinite.error(__LINE__, 3);
// p is at most the largest extent.
constexpr ErrorSiteInfo kLagOrderSize = kReader.error(__LINE__, 3);

constexpr SiteWords kCoefficientLayoutSentences[] = {
    {&kLagOrder, "p = {p} must be a positive whole number: the number of lags of each period."},
    {&kLagOrderSize,
     "p = {p} is too large: the number of lags of each period may be at most 2147483647."},
    {&kNoRows,
     "A has no rows: it must hold one row per variable, A(:, :, t) = [A_1 ... A_p] for "
     "period t."},
    {&kOrderExtent,
     "A has {size(A,1)|row} and p = {p}: the companion matrices of order n*p would be larger "
     "than the largest extent 2147483647."},
    {&kPeriodColumns,
     "A is {size(A,1)}-by-{size(A,2)}-by-{size(A,3)}: with n = {size(A,1)} variables and p = {p} "
     "lags each period A(:, :, t) must have n*p columns."},
    {&kWholePeriods,
     "A has {size(A,1)|row} and {size(A,2)|column}, not a whole number of periods of n*p "
     "columns (n = {size(A,1)} variables, p = {p} lags)."},
    {&kFiniteCoefficients,
     "Period {value} of A, A(:, :, {value}), holds Inf or NaN: every coefficient must be finite "
     "for its eigenvalues to be defined."},
};

constexpr IdentifiedMessage kLagOrderMessage = {"tvvar:InvalidLagOrder",
                                                "The lag order p must be a whole number >= 1."};
constexpr IdentifiedMessage kLagOrderSizeMessage = {
    "tvvar:InvalidLagOrder", "The lag order p must be at most 2147483647."};
constexpr IdentifiedMessage kPeriodColumnsMessage = {
    "tvvar:InvalidLayout", "Each period needs {1} columns; A(:, :, t) has {2}."};
constexpr IdentifiedMessage kWholePeriodsMessage = {
    "tvvar:InvalidLayout", "{1} columns are not a multiple of the {2} columns of a period."};
constexpr IdentifiedMessage kNoRowsMessage = {"tvvar:InvalidLayout",
                                              "A has no rows, so it has no variables."};
constexpr IdentifiedMessage kNonFiniteMessage = {
    "tvvar:NonFiniteInput", "The coefficients of a period contain Inf or NaN."};

// Extents of A after the second, taken together: the periods of a 3-D A.
int32_T trailingExtent(const emxDynArray_real_T* A) {
  int32_T count = 1;
  for (int32_T k = 2; k < A->numDims; ++k) count *= A->size[k];
  return count;
}

}  // namespace

constexpr SiteWordsTable kCoefficientLayoutWords = wordsTable(kCoefficientLayoutSentences);

int layoutCallValues(const emxDynArray_real_T* A, real_T p, CallValue* values) {
  values[0] = {"size(A,1)", real_T(extentOf(A, 0))};
  values[1] = {"size(A,2)", real_T(extentOf(A, 1))};
  values[2] = {"size(A,3)", real_T(trailingExtent(A))};
  values[3] = {"p", p};
  return 4;
}

CoefficientLayout readCoefficientLayout(const CallFrame* frame, const emxDynArray_real_T* A,
                                        real_T p) {
  if (!(p >= 1.0) || muDoubleScalarIsInf(p) || muDoubleScalarFloor(p) != p) {
    raiseIdentifiedError(frame, &kLagOrder, kLagOrderMessage, 0);
  }
  if (p > kLargestExtent) raiseIdentifiedError(frame, &kLagOrderSize, kLagOrderSizeMessage, 0);
  CoefficientLayout layout{};
  layout.n = extentOf(A, 0);
  layout.p = int32_T(p);
  if (layout.n == 0) raiseIdentifiedError(frame, &kNoRows, kNoRowsMessage, 0);
  const real_T order = real_T(layout.n) * p;
  checkExtent(order, kOrderExtent, frame, "n*p");
  layout.periodColumns = int32_T(order);

  const int32_T columns = extentOf(A, 1);
  const int32_T later = trailingExtent(A);
  if (later != 1 && columns != layout.periodColumns) {
    raiseIdentifiedError(frame, &kPeriodColumns, kPeriodColumnsMessage, 4, 12,
                         layout.periodColumns, 12, columns);
  }
  if (columns % layout.periodColumns != 0) {
    raiseIdentifiedError(frame, &kWholePeriods, kWholePeriodsMessage, 4, 12, columns, 12,
                         layout.periodColumns);
  }
  layout.periods = columns / layout.periodColumns * later;
  return layout;
}

void checkPeriodFinite(const CallFrame* frame, const real_T* lags,
                       const CoefficientLayout& layout, int32_T t) {
  const int64_t count = int64_t(layout.n) * layout.periodColumns;
  for (int64_t k = 0; k < count; ++k) {
    if (muDoubleScalarIsInf(lags[k]) || muDoubleScalarIsNaN(lags[k])) {
      // The period is the error's value, so that the sentence can quote it.
      raiseIdentifiedValueError(frame, &kFiniteCoefficients, kNonFiniteMessage, real_T(t + 1));
    }
  }
}
