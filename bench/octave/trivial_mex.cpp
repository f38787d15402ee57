// The least a MEX call can do: take its arguments and return one scalar.
// Octave's whole-call benchmark times it as the floor of call overhead.
#include "mex.h"

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  (void)nlhs;
  (void)prhs;
  plhs[0] = mxCreateDoubleScalar(nrhs);
}
