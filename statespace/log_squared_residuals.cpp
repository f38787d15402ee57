/*
 * Turns residuals into log(E^2 + offset) in one pass over the elements in storage order, writing
 * each result at the same index of the output. The argument of the logarithm is tested before the
 * logarithm is taken, so the first element with an infinite result ends the call with its position
 * and the sign of the infinity.
 */
#include "statespace/log_squared_residuals.h"

#include <cmath>

#include "runtime/errors/identified_errors.h"
#include "runtime/errors/site_records.h"
#include "runtime/math/scalar_math.h"
#include "statespace/portable_log.h"
#include "statespace/sv_draw_arguments.h"

namespace {

constexpr SiteSource kSource{"logSquaredResiduals", "statespace/log_squared_residuals.cpp"};

constexpr ErrorSiteInfo kFiniteObservation = kSource.error(__LINE__, 3);

constexpr SiteWords kSentences[] = {
    {&kFiniteObservation,
     "log(E({i}, {t})^2 + offset) is {value}: E({i}, {t}) is 0 with offset = 0, or its "
     "square passes the largest double; a positive offset (the default is 0.001) keeps the "
     "observation of a zero residual finite."},
};

constexpr IdentifiedMessage kNonFiniteMessage = {
    "sv:NonFiniteInput", "An observation log(E^2 + offset) is not finite."};

}  // namespace

constexpr SiteWordsTable kLogSquaredResidualWords = wordsTable(kSentences);

void logSquaredResiduals(const CallFrame* frame, CallWords& words, const emxDynArray_real_T* E,
                         real_T offset, real_T* ystar) {
  const int64_t count = numel(E);
  for (int64_t k = 0; k < count; ++k) {
    const real_T e = E->data[k];
    const real_T z = e * e + offset;
    // An e of 1e200 squares to Inf and is reported as Inf; e = 0 with offset 0 is reported as
    // -Inf.
    if (z == 0.0 || muDoubleScalarIsInf(z)) {
      raiseAtElement(frame, words, k, E->size[0], z == 0.0 ? -HUGE_VAL : HUGE_VAL,
                     kFiniteObservation, kNonFiniteMessage);
    }
    ystar[k] = portableLog(z);
  }
}
