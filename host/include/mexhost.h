/* Test and driver hooks of the standalone host, beside the MEX API. */
#ifndef MEXHOST_HOOKS_H
#define MEXHOST_HOOKS_H

#include "matrix.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Makes the nth mxMalloc/mxCalloc from now on return null (1 = the next
   one); 0 turns failure injection off. */
MEXHOST_API void mexhostFailAllocationAt(long n);
/* mxMalloc/mxCalloc calls since the last mexhostResetCounters. */
MEXHOST_API long mexhostAllocationCount(void);
/* Makes every mxMalloc/mxCalloc of more than `bytes` bytes return null, as
   a host with little memory left would; 0 lifts the limit. Fuzzers use it
   to keep inputs that ask for huge arrays on the out-of-memory path. */
MEXHOST_API void mexhostLimitAllocationSize(size_t bytes);

/* Raises the interrupt request at the nth poll from now on; 0 turns it
   off. While armed, the interrupt byte stays set so that every poll asks
   the host (mexhostTakeInterruptRequest). */
MEXHOST_API void mexhostInterruptAtPoll(long n);
/* Polls that reached the host since the last mexhostResetCounters. */
MEXHOST_API long mexhostPollCount(void);
/* While on, the interrupt byte stays set so that every poll reaches the
   host and is counted, without interrupting. */
MEXHOST_API void mexhostCountPolls(bool on);
/* Requests an interrupt at the next poll, as a user's Ctrl-C would. */
MEXHOST_API void mexhostRequestInterrupt(void);
MEXHOST_API const volatile uint8_t* mexhostInterruptFlag(void);
MEXHOST_API bool mexhostTakeInterruptRequest(void);

MEXHOST_API void mexhostResetCounters(void);

/* Blocks from mxMalloc/mxCalloc and arrays that are still alive. */
MEXHOST_API long mexhostLiveAllocations(void);
/* Byte size of a live block from mxMalloc/mxCalloc, or -1. */
MEXHOST_API long mexhostBlockSize(const void* storage);

/* The last warning issued through the host, or "" when there was none. */
MEXHOST_API const char* mexhostLastWarningId(void);
MEXHOST_API const char* mexhostLastWarningMessage(void);
MEXHOST_API int mexhostWarningCount(void);
MEXHOST_API void mexhostClearWarnings(void);

/* Calls a gateway. Returns 0 on success; otherwise 1, with the error's
   identifier and message readable until the next call. */
typedef void (*mexhostGateway)(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]);
MEXHOST_API int mexhostCall(mexhostGateway gateway, int nlhs, mxArray* plhs[], int nrhs,
                            const mxArray* prhs[]);
MEXHOST_API const char* mexhostLastErrorId(void);
MEXHOST_API const char* mexhostLastErrorMessage(void);

/* Runs and forgets the exit functions registered with mexAtExit by the
   gateway given (the module unloads). */
MEXHOST_API void mexhostRunExitFunctions(mexhostGateway gateway);

#ifdef __cplusplus
}
#endif

#endif
