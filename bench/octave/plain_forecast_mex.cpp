// vendrik_mex's forecast path by the plain loop of the kernel benchmarks,
// without a single check: the whole-call benchmark times it as the ceiling
// of any module's speed-up over the interpreted forecast.
#include <algorithm>
#include <vector>

#include "fixtures/forecast_reference.h"
#include "mex.h"

namespace {

std::vector<double> valuesOf(const mxArray* array) {
  const double* values = mxGetPr(array);
  return std::vector<double>(values, values + mxGetNumberOfElements(array));
}

}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  (void)nlhs;
  (void)nrhs;
  testing_support::ForecastInputs in{int(mxGetScalar(prhs[3])), valuesOf(prhs[0]),
                                     valuesOf(prhs[1]), valuesOf(prhs[2]), valuesOf(prhs[4])};
  const std::vector<double> path =
      testing_support::referenceForecastPath(in, int(in.eplus.size()));
  plhs[0] = mxCreateDoubleMatrix(1, mwSize(path.size()), mxREAL);
  std::copy(path.begin(), path.end(), mxGetPr(plhs[0]));
}
