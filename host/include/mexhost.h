/* Test and driver hooks of the standalone host, beside the MEX API: the
   allocation hooks live in libmx with the state they drive, the interrupt
   hooks in libut, the warning, error and call hooks in libmex. Counts and
   sizes are 64-bit on every platform. A module never imports a hook: it
   looks up mexhostAdmitBlock by name when it loads, and runs without it
   where it is absent, as under MATLAB. */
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

/* MATLAB's failure behaviour, the mode in which the modules for MATLAB
   are swept: a module allocation (mxMalloc, mxCalloc, a block admitted by
   mexhostAdmitBlock), an array's creation or a call of mexCallMATLAB that
   fails never returns null or a status but raises the host's error, which
   unwinds through the module's frames (MATLAB:nomem for memory; for a
   failing callee its own error, a warning's identifier for a warning made
   an error). A gateway call that ends by error gives back every block and
   array it allocated and did not return, as MATLAB frees a MEX call's
   memory when the call ends; a call that succeeds gets nothing given
   back, so that what it leaks still shows. Off unless the environment
   holds TVP_HOST_FAILURES=matlab when the host loads, as the test runs of
   the modules for MATLAB do. */
LIBMX_API void mexhostUseMatlabFailures(bool on);
LIBMX_API bool mexhostMatlabFailures(void);
/* In that mode: makes the nth host call that can fail from now on (1 = the
   next one) raise the host's error; 0 disarms. */
LIBMX_API void mexhostFailHostCallAt(int64_t n);
/* Host calls that can fail, counted in that mode since the last
   mexhostResetCounters. */
LIBMX_API int64_t mexhostHostCallCount(void);
/* The identifier of the error raised for the armed host call, or "" while
   it has not been reached. */
LIBMX_API const char* mexhostInjectedErrorId(void);

/* Counts a block that a module carves from storage it already holds as
   one mxMalloc, and returns false when failure injection or the size limit
   would have made that mxMalloc fail, so that both reach every block. */
LIBMX_API bool mexhostAdmitBlock(size_t bytes);

/* Where a module reads the kernel's memory reports: `proc` in place of
   /proc (meminfo, self/statm, self/cgroup) and `cgroup` in place of
   /sys/fs/cgroup; null for the system's own. The strings must outlive
   their use. A module looks up mexhostMemoryReports by name when it
   reads them, so that tests can stage a machine with little memory
   left or a control group with a limit. */
LIBMX_API void mexhostSetMemoryReports(const char* proc, const char* cgroup);
LIBMX_API void mexhostMemoryReports(const char** proc, const char** cgroup);

/* The interrupt state, in libut as under MATLAB, where Ctrl-C sets it:
   utIsInterruptPending tells whether an interrupt is pending and leaves
   it so; utSetInterruptPending sets or clears it and returns the state
   before. A module finds both by name when it loads (host_matlab.cpp),
   and here every one of its polls asks utIsInterruptPending. */
LIBUT_API bool utIsInterruptPending(void);
LIBUT_API bool utSetInterruptPending(bool pending);

/* Makes the nth poll from now on (utIsInterruptPending) report an
   interrupt, once; 0 turns it off. */
LIBUT_API void mexhostInterruptAtPoll(int64_t n);
/* Polls since the last mexhostResetCounters. */
LIBUT_API int64_t mexhostPollCount(void);
/* Clears the pending interrupt, the armed poll and the poll count. */
LIBUT_API void mexhostResetInterrupts(void);

/* Resets the allocation and poll counts, failure injection and the
   interrupt state. */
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
