// A module that reads its input's row count with mxGetDimensions and
// rejects it unless the rows hold every element (a column), as the
// run-time's argument checks do. Built twice: against the _730 names, and
// with MEXHOST_PLAIN_SIZE_NAMES, as a module built against a header
// without the _730 mapping would be: it then imports the legacy 32-bit
// mxGetDimensions and reads its extents 8 bytes at a time.
#include "mex.h"

#if defined(_WIN32)
#define PROBE_EXPORT __declspec(dllexport)
#else
#define PROBE_EXPORT __attribute__((visibility("default")))
#endif

extern "C" PROBE_EXPORT void mexFunction(int nlhs, mxArray* plhs[], int nrhs,
                                         const mxArray* prhs[]) {
  (void)nlhs;
  (void)nrhs;
  const mwSize rows = mxGetDimensions(prhs[0])[0];
  if (rows != mxGetNumberOfElements(prhs[0])) {
    mexErrMsgIdAndTxt("EMLRT:runTime:InvalidArgument", "Argument 'x' must be a real double column.");
  }
  plhs[0] = mxCreateDoubleScalar(double(rows));
}
