// Module vendrik_mex: forecasts = vendrik_mex(postphi, postfhi, eplus, horizon, ystar).
#include "forecast/vendrik.h"
#include "gateway/forecast_module.h"

namespace {

const ModuleDefinition kDefinition = {
    "vendrik", {1, 1, "_coder_vendrik_api", ""}, kForecastInputs, 5, ResultKind::Matrix, 1,
    invokeForecastKernel<vendrik>};

}  // namespace

TVP_DEFINE_MODULE(vendrik)
