// Calls back into the host's interpreter; the adapters build the warning
// path (hosts/warning_path.cpp) on them.
#pragma once

#include "runtime/errors/call_frame.h"
#include "runtime/hosts/host_mex.h"

mxArray* emlrtCreateCharArray(int32_T dimensionCount, const int32_T* extents);
void emlrtInitCharArrayR2013a(const CallFrame* frame, int32_T count, const mxArray* array,
                              const char* characters);

// Calls the host function `name`; with `errorCheck`, a failed call ends the
// MEX call at `site`. Returns the first output.
const mxArray* emlrtCallMATLABR2012b(const CallFrame* frame, int32_T outputCount,
                                     const mxArray** outputs, int32_T inputCount,
                                     const mxArray** inputs, const char* name,
                                     boolean_T errorCheck, const ErrorSiteInfo* site);
