// The least a call that returns tilmar_mex's results can do: create both
// T x T outputs, zeros and the identity, with T = numel(phivec) / s. The
// whole-call benchmark times it as the ceiling of any module's speed-up
// over the interpreted weights.
#include "mex.h"

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  (void)nrhs;
  const mwSize T = mwSize(double(mxGetNumberOfElements(prhs[0])) / mxGetScalar(prhs[1]));
  plhs[0] = mxCreateDoubleMatrix(T, T, mxREAL);
  if (nlhs < 2) return;
  plhs[1] = mxCreateDoubleMatrix(T, T, mxREAL);
  double* identity = mxGetPr(plhs[1]);
  for (mwSize k = 0; k < T; ++k) identity[k * T + k] = 1.0;
}
