// The forecast path that vendrik and vendrikn simulate.
//
// With na = columns of postphi, nf = columns of postfhi, ne = length of
// eplus, T = length of ystar and h = horizon, the path starts with the last
// nf values of ystar. Step s (s = 1 .. h) expands the lag polynomial of row
// s of postphi into the weights psi_0 = 1, psi_1, ..., psi_lags (stopping
// early, with the later weights exactly 0, once the mean absolute value of
// the last 16 weights is below 1e-10), and appends
//   sum_k psi_(k-1) * eplus(s + k - 1)  +  sum_m path(nf + s - m) * postfhi(s, m),
// both sums formed from left to right. `forecasts` receives the h new
// values as a 1 x h row. `lags` is ne for vendrik and T for vendrikn;
// everything else the two kernels share, down to the order of the checks.
#pragma once

#include "forecast/forecast_sites.h"
#include "runtime/storage/dyn_array.h"
#include "runtime/errors/site_words.h"

void simulateForecastPath(const CallFrame* frame, const ForecastSites& sites, int32_T lags,
                          const emxDynArray_real_T* postphi, const emxDynArray_real_T* postfhi,
                          const emxDynArray_real_T* eplus, real_T horizon,
                          const emxDynArray_real_T* ystar, emxDynArray_real_T* forecasts);

// The words of one forecast call: `module`'s tables and the values its
// sentences quote (see forecastWords).
inline CallWords forecastCallWords(ModuleWords module, const emxDynArray_real_T* postphi,
                                   const emxDynArray_real_T* postfhi,
                                   const emxDynArray_real_T* eplus, real_T horizon,
                                   const emxDynArray_real_T* ystar) {
  return CallWords{module,
                   {{"na", real_T(postphi->size[1])},
                    {"R1", real_T(postphi->size[0])},
                    {"nf", real_T(postfhi->size[1])},
                    {"R2", real_T(postfhi->size[0])},
                    {"ne", real_T(eplus->size[0])},
                    {"T", real_T(ystar->size[0])},
                    {"horizon", horizon}}};
}
