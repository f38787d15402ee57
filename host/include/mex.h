/* The gateway part of the MEX API, as implemented by the standalone host. */
#ifndef MEXHOST_MEX_H
#define MEXHOST_MEX_H

#include "matrix.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Ends the MEX call with an identified error; does not return. */
LIBMEX_API void mexErrMsgIdAndTxt(const char* identifier, const char* format, ...);
LIBMEX_API void mexWarnMsgIdAndTxt(const char* identifier, const char* format, ...);
LIBMEX_API int mexCallMATLAB(int outputCount, mxArray* outputs[], int inputCount,
                             mxArray* inputs[], const char* functionName);
LIBMEX_API int mexAtExit(void (*exitFunction)(void));
LIBMEX_API int mexPrintf(const char* format, ...);

#ifdef __cplusplus
}
#endif

#endif
