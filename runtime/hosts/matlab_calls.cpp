// The calls back into the host's interpreter: character arrays for their
// arguments and the call itself, which ends the MEX call when it fails.
#include "runtime/hosts/matlab_calls.h"

#include <cstdio>

#include "runtime/errors/errors.h"
#include "runtime/hosts/host_services.h"

mxArray* emlrtCreateCharArray(int32_T dimensionCount, const int32_T* extents) {
  mwSize dims[8];
  for (int32_T k = 0; k < dimensionCount && k < 8; ++k) dims[k] = mwSize(extents[k]);
  return mxCreateCharArray(mwSize(dimensionCount), dims);
}

void emlrtInitCharArrayR2013a(const CallFrame* frame, int32_T count, const mxArray* array,
                              const char* characters) {
  (void)frame;
  mxChar* chars = mxGetChars(array);
  for (int32_T k = 0; k < count; ++k) chars[k] = mxChar(static_cast<unsigned char>(characters[k]));
}

const mxArray* emlrtCallMATLABR2012b(const CallFrame* frame, int32_T outputCount,
                                     const mxArray** outputs, int32_T inputCount,
                                     const mxArray** inputs, const char* name,
                                     boolean_T errorCheck, const ErrorSiteInfo* site) {
  int status = mexCallMATLAB(outputCount, const_cast<mxArray**>(outputs), inputCount,
                             const_cast<mxArray**>(inputs), name);
  if (status != 0 && errorCheck) {
    RuntimeError error = makeError(CheckKind::HostCallFailed, "EMLRT:runTime:HostCallFailed");
    setErrorSite(error, site);
    std::snprintf(error.message, sizeof error.message, "The host function '%s' failed.", name);
    raiseRuntimeError(frame, error);
  }
  return outputCount > 0 ? outputs[0] : nullptr;
}
