// Module vendrikn_mex: forecasts = vendrikn_mex(postphi, postfhi, eplus, horizon, ystar).
#include "forecast/vendrikn.h"
#include "gateway/forecast_module.h"

namespace {

const ModuleDefinition kDefinition = {
    "vendrikn", {1, 1, "_coder_vendrikn_api", ""}, kForecastInputs, 5, ResultKind::Matrix, 1,
    invokeForecastKernel<vendrikn>};

}  // namespace

TVP_DEFINE_MODULE(vendrikn)
