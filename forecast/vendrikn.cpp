/*
 * Runs the same simulation as vendrik, but with the length of ystar as the last lag and with its
 * own sites and sentences.
 */
#include "forecast/vendrikn.h"

#include "forecast/forecast_path.h"
#include "forecast/sum.h"
#include "runtime/errors/identified_errors.h"
#include "runtime/errors/toolbox_paths.h"

namespace {

// Its source is vendrik's with one line fewer before every check.
constexpr ForecastSites kSites = forecastSites("vendrikn", ENTRY_POINT_FILE("vendrikn"), -1);
constexpr std::array<SiteWords, 26> kWords = forecastWords(kSites, true);
constexpr SiteWordsTable kTable{kWords.data(), kWords.size()};
const SiteWordsTable* const kTables[] = {&kTable, &kSumWords, &kLoopOverflowWords};

}  // namespace

void vendrikn(const CallFrame* frame, const emxDynArray_real_T* postphi,
              const emxDynArray_real_T* postfhi, const emxDynArray_real_T* eplus, real_T horizon,
              const emxDynArray_real_T* ystar, emxDynArray_real_T* forecasts) {
  const CallWords words =
      forecastCallWords(moduleWords(kTables), postphi, postfhi, eplus, horizon, ystar);
  const CallWordsScope described(frame, words);
  // With T = 3 and na = 2, beta has 5 positions and the trim keeps beta(2 .. 5), 4 weights; step 1
  // uses 3 of them, so eplus must hold 3 shocks.
  simulateForecastPath(frame, kSites, ystar->size[0], postphi, postfhi, eplus, horizon, ystar,
                       forecasts);
}
