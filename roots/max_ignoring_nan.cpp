// max: the largest element of a column, ignoring NaN.
//
// Starts from the first element that is not NaN and keeps any later
// element that is strictly greater, so NaN elements never win; the result
// is NaN only when every element is NaN. Argument: x, a 1-D record.
// Failure: "Coder:toolbox:eml_min_or_max_varDimZero" when x is empty,
// reported at eml_min_or_max within the frames of max.
#include "roots/max_ignoring_nan.h"

#include "runtime/errors/identified_errors.h"
#include "runtime/math/scalar_math.h"
#include "runtime/errors/site_records.h"
#include "runtime/errors/site_words.h"
#include "runtime/errors/toolbox_paths.h"

namespace {

constexpr SiteSource kMinOrMaxSource{"eml_min_or_max", MIN_OR_MAX_FILE};

constexpr CallSiteInfo kMinOrMaxCall = SiteSource{"max", MAX_FILE}.call(16);
constexpr CallSiteInfo kExtremumCall = kMinOrMaxSource.call(18);
constexpr ErrorSiteInfo kEmpty = kMinOrMaxSource.error(81, 19);

constexpr SiteWords kMaxIgnoringNanSentences[] = {
    {&kEmpty,
     "There are no roots to take the largest modulus of: parvec has {numel(parvec)|element} and p "
     "= {p}, so there is no period or a period has no coefficient; p must be a whole number of at "
     "least 1 and parvec must hold at least one period."},
};
constexpr IdentifiedMessage kEmptyMessage = {
    "Coder:toolbox:eml_min_or_max_varDimZero",
    "The maximum of an empty array is undefined: the array has no elements."};

}  // namespace

constexpr SiteWordsTable kMaxIgnoringNanWords = wordsTable(kMaxIgnoringNanSentences);

real_T max(const CallFrame* frame, const emxDynArray_real_T* x) {
  const CallFrame minOrMaxFrame = nestedFrame(frame, &kMinOrMaxCall);
  const CallFrame extremumFrame = nestedFrame(&minOrMaxFrame, &kExtremumCall);
  const int32_T n = x->size[0];
  if (n < 1) {
    raiseIdentifiedError(&extremumFrame, &kEmpty, kEmptyMessage, 0);
  }
  const real_T* data = x->data;
  real_T largest = data[0];
  int32_T start = 1;
  if (n == 1) return largest;
  if (muDoubleScalarIsNaN(largest)) {
    guardCountedLoop(&extremumFrame, n);
    for (int32_T j = 2; j <= n; ++j) {
      start = j;
      if (!muDoubleScalarIsNaN(data[j - 1])) {
        largest = data[j - 1];
        break;
      }
    }
  }
  guardCountedLoop(&extremumFrame, n);
  for (int32_T j = start + 1; j <= n; ++j) {
    if (data[j - 1] > largest) largest = data[j - 1];
  }
  return largest;
}
