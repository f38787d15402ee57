// The least a call that returns a module's results can do: create them.
// output_floor_mex(phivec, s) creates tilmar_mex's two T x T outputs,
// zeros and the identity, with T = numel(phivec) / s;
// output_floor_mex(extents) creates one array of zeros with those extents
// (the responses of tvvar_irf_mex, say). The whole-call benchmark times it
// as the ceiling of a module's speed-up over the interpreted code.
#include <vector>

#include "mex.h"

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  if (nrhs == 1) {
    const double* given = mxGetPr(prhs[0]);
    std::vector<mwSize> extents(given, given + mxGetNumberOfElements(prhs[0]));
    plhs[0] = mxCreateNumericArray(mwSize(extents.size()), extents.data(), mxDOUBLE_CLASS, mxREAL);
    return;
  }
  const mwSize T = mwSize(double(mxGetNumberOfElements(prhs[0])) / mxGetScalar(prhs[1]));
  plhs[0] = mxCreateDoubleMatrix(T, T, mxREAL);
  if (nlhs < 2) return;
  plhs[1] = mxCreateDoubleMatrix(T, T, mxREAL);
  double* identity = mxGetPr(plhs[1]);
  for (mwSize k = 0; k < T; ++k) identity[k * T + k] = 1.0;
}
