/*
 * Raises the errors for the records that sumFails rejects; the adding itself stays inline in sum
 * and shockSum, which come here only to fail. The kernels list kSumWords among their own tables.
 */
#include "forecast/sum.h"

#include <cstdlib>

#include "runtime/errors/identified_errors.h"
#include "runtime/errors/site_records.h"
#include "runtime/errors/site_words.h"
#include "runtime/errors/toolbox_paths.h"

namespace {


constexpr SiteSource kSumprodSource{"sumprod", SUMPROD_FILE};

constexpr CallSiteInfo kSumCall = SiteSource{"sum", SUM_FILE}.call(13);
constexpr CallSiteInfo kSumprodCall = kSumprodSource.call(46);
constexpr CallSiteInfo kCombineCall = SiteSource{"combine_vector_elements", COMBINE_FILE}.call(36);

constexpr ErrorSiteInfo kSpecialEmpty = kSumprodSource.error(39, 9);

constexpr SiteWords kSumSentences[] = {
    {&kSpecialEmpty, "A sum of the forecast step has a 0-by-0 operand (internal guard)."},
};
constexpr IdentifiedMessage kSpecialEmptyMessage = {
    "Coder:toolbox:UnsupportedSpecialEmpty",
    "The sum of a 0-by-0 array is not supported; the operand must be a row or column."};

}  // namespace

// A constexpr object has internal linkage by default; the extern declaration in sum.h is what
// makes this one visible to the kernels' files.
constexpr SiteWordsTable kSumWords = wordsTable(kSumSentences);

void raiseSumFailure(const CallFrame* frame, int32_T rows, int32_T n) {
  // The library's own call chain; the counted-loop guard adds its frame
  // (eml_int_forloop_overflow_check, line 20) below the innermost one.
  const CallFrame sumFrame = nestedFrame(frame, &kSumCall);
  const CallFrame sumprodFrame = nestedFrame(&sumFrame, &kSumprodCall);
  const CallFrame combineFrame = nestedFrame(&sumprodFrame, &kCombineCall);

  // Tested first because n = 0 cannot overflow a loop counter, so the guard below has nothing to
  // report for it.
  if (rows == 0 && n == 0) {
    raiseIdentifiedError(&sumFrame, &kSpecialEmpty, kSpecialEmptyMessage, 0);
  }
  // Only n = 2147483647 exceeds the limit in sumFails.
  guardCountedLoop(&combineFrame, n);
  std::abort();  // every other row that reaches this function overflows the guard
}
