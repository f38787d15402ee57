// A module that issues the eigenvalue iteration's warning through the
// kernels' own warning path and then returns 42: it shows in Octave that
// the warning carries its identifier, can be silenced, and does not end
// the call.
#include "eigenvalues/qz/eig.h"
#include "eigenvalues/qz/eml_warning.h"
#include "runtime/hosts/host_mex.h"

extern "C" __attribute__((visibility("default"))) void mexFunction(int nlhs, mxArray* plhs[],
                                                                    int nrhs,
                                                                    const mxArray* prhs[]) {
  (void)nlhs;
  (void)nrhs;
  (void)prhs;
  const CallFrame root{nullptr, nullptr, nullptr};
  eml_warning(&root, kNoConvergenceWarning);
  plhs[0] = mxCreateDoubleScalar(42);
}
