/* Test and driver hooks of the standalone host, beside the MEX API. On
   Windows the allocation and interrupt hooks live in libmx.dll with the
   state they drive, the warning, error and call hooks in libmex.dll.
   Counts and sizes are 64-bit on every platform. */
#ifndef MEXHOST_HOOKS_H
#define MEXHOST_HOOKS_H

#include "matrix.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Makes the nth mxMalloc/mxCalloc from now on return null (1 = the next
   one); 0 turns failure injection off. */
LIBMX_API void mexhostFailAllocationAt(int64_t n);
/* mxMalloc/mxCalloc calls since the last mexhostResetCounters. */
LIBMX_API int64_t mexhostAllocationCount(void);
/* Makes every mxMalloc/mxCalloc of more than `bytes` bytes return null, as
   a host with little memory left would; 0 lifts the limit. Fuzzers use it
   to keep inputs that ask for huge arrays on the out-of-memory path. */
LIBMX_API void mexhostLimitAllocationSize(size_t bytes);

/* Counts a block that a module carves from storage it already holds as
   one mxMalloc, and returns false when failure injection or the size limit
   would have made that mxMalloc fail, so that both reach every block. */
LIBMX_API bool mexhostAdmitBlock(size_t bytes);

/* Raises the interrupt request at the nth poll from now on (it then stays
   pending as mexhostRequestInterrupt's does); 0 turns it off. While armed, the interrupt byte stays set so that every poll asks
   the host (mexhostTakeInterruptRequest). */
LIBMX_API void mexhostInterruptAtPoll(int64_t n);
/* Polls that reached the host since the last mexhostResetCounters. */
LIBMX_API int64_t mexhostPollCount(void);
/* While on, the interrupt byte stays set so that every poll reaches the
   host and is counted, without interrupting. */
LIBMX_API void mexhostCountPolls(bool on);
/* Requests an interrupt at the next poll, as a user's Ctrl-C would. The
   request stays pending after a poll answered it (the call ends with the
   interrupt error), so that the caller stops too, until it is cleared. */
LIBMX_API void mexhostRequestInterrupt(void);
LIBMX_API bool mexhostInterruptPending(void);
LIBMX_API void mexhostClearInterrupt(void);
LIBMX_API const volatile uint8_t* mexhostInterruptFlag(void);
LIBMX_API bool mexhostTakeInterruptRequest(void);

LIBMX_API void mexhostResetCounters(void);

/* Blocks from mxMalloc/mxCalloc and arrays that are still alive. */
LIBMX_API int64_t mexhostLiveAllocations(void);
/* Byte size of a live block from mxMalloc/mxCalloc, or -1. */
LIBMX_API int64_t mexhostBlockSize(const void* storage);

/* The last warning issued through the host, or "" when there was none. */
LIBMEX_API const char* mexhostLastWarningId(void);
LIBMEX_API const char* mexhostLastWarningMessage(void);
LIBMEX_API int mexhostWarningCount(void);
LIBMEX_API void mexhostClearWarnings(void);

/* Calls a gateway. Returns 0 on success; otherwise 1, with the error's
   identifier and message readable until the next call. */
typedef void (*mexhostGateway)(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]);
LIBMEX_API int mexhostCall(mexhostGateway gateway, int nlhs, mxArray* plhs[], int nrhs,
                           const mxArray* prhs[]);
LIBMEX_API const char* mexhostLastErrorId(void);
LIBMEX_API const char* mexhostLastErrorMessage(void);

/* Runs and forgets the exit functions registered with mexAtExit by the
   gateway given (the module unloads). */
LIBMEX_API void mexhostRunExitFunctions(mexhostGateway gateway);

#ifdef __cplusplus
}
#endif

#endif
