/*
 * Runs the shared path simulation with the length of eplus as the last lag, under a scope that
 * holds this call's sizes and sentences for its failures.
 */
#include "forecast/vendrik.h"

#include "forecast/forecast_path.h"
#include "forecast/sum.h"
#include "runtime/errors/identified_errors.h"
#include "runtime/errors/toolbox_paths.h"

namespace {

constexpr ForecastSites kSites = forecastSites("vendrik", ENTRY_POINT_FILE("vendrik"), 0);
// The entries hold addresses of members of kSites, so they belong to this one static object and
// not to a copy of it.
constexpr std::array<SiteWords, 26> kWords = forecastWords(kSites, false);
constexpr SiteWordsTable kTable{kWords.data(), kWords.size()};
const SiteWordsTable* const kTables[] = {&kTable, &kSumWords, &kLoopOverflowWords};

}  // namespace

void vendrik(const CallFrame* frame, const emxDynArray_real_T* postphi,
             const emxDynArray_real_T* postfhi, const emxDynArray_real_T* eplus, real_T horizon,
             const emxDynArray_real_T* ystar, emxDynArray_real_T* forecasts) {
  // The weights run up to lag ne: each step uses as many as shocks remain.
  const CallWords words =
      forecastCallWords(moduleWords(kTables), postphi, postfhi, eplus, horizon, ystar);
  // Named so that it lasts until the simulation returns; a temporary would end with this
  // statement.
  const CallWordsScope described(frame, words);
  simulateForecastPath(frame, kSites, eplus->size[0], postphi, postfhi, eplus, horizon, ystar,
                       forecasts);
}
