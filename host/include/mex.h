/* The gateway part of the MEX API, as implemented by the standalone host. */
#ifndef MEXHOST_MEX_H
#define MEXHOST_MEX_H

#include "matrix.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Ends the MEX call with an identified error; does not return. */
MEXHOST_API void mexErrMsgIdAndTxt(const char* identifier, const char* format, ...);
MEXHOST_API void mexWarnMsgIdAndTxt(const char* identifier, const char* format, ...);
MEXHOST_API int mexCallMATLAB(int outputCount, mxArray* outputs[], int inputCount,
                              mxArray* inputs[], const char* functionName);
MEXHOST_API int mexAtExit(void (*exitFunction)(void));
MEXHOST_API int mexPrintf(const char* format, ...);

#ifdef __cplusplus
}
#endif

#endif
