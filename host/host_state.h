// Bookkeeping shared by the standalone host's files: live storage blocks,
// failure injection, interrupts, warnings and the running gateway.
#pragma once

#include <cstddef>
#include <string>

#include "matrix.h"
#include "mexhost.h"

#if defined(_WIN32)
#include <windows.h>
#endif

namespace mexhost {

// Storage that the host tracks as alive. `injectable` allocations (the
// module's own mxMalloc/mxCalloc) count for failure injection.
void* allocate(size_t bytes, bool zeroed, bool injectable);
void release(void* storage);

void resetAllocationCount();

// MATLAB's failure mode (mexhostUseMatlabFailures): the null a refused
// module allocation returns, or the host's out-of-memory error in that
// mode; the charge of an array's creation, which can fail there.
bool matlabFailures();
void* refuseAllocation();
void chargeArrayCreation();
// An array that became another's field or cell is no longer the call's own.
void noteArrayAdopted(const mxArray* array);

void noteArrayCreated(const mxArray* array);
void noteArrayDestroyed(const mxArray* array);

// The array's extents as 32-bit ints, for the legacy mxGetDimensions;
// valid while the array's extents stay as they are.
const int* legacyExtents(const mxArray* array);

void recordWarning(const std::string& identifier, const std::string& message);

// The error that ends a gateway call; caught by mexhostCall only. Raised
// inline: on Windows the arrays and the gateway calls are separate DLLs,
// each raises it itself, and the catch matches the type by name. It is a
// C++ exception of the host's own run-time, except in MATLAB's failure
// mode on Windows: there it is a structured exception of its own code,
// foreign to the module's run-time as MATLAB's error is, whose one
// parameter is a HostError made with new, stopped by mexhostGuardedCall.
struct HostError {
  std::string identifier;
  std::string message;
};

#if defined(_WIN32)
constexpr unsigned long kForeignErrorCode = 0xE04D5848UL;  // "MXH", an application error
#endif

[[noreturn]] inline void raise(const std::string& identifier, const std::string& message) {
#if defined(_WIN32)
  if (mexhostMatlabFailures()) {
    const ULONG_PTR error = reinterpret_cast<ULONG_PTR>(new HostError{identifier, message});
    RaiseException(kForeignErrorCode, EXCEPTION_NONCONTINUABLE, 1, &error);
  }
#endif
  throw HostError{identifier, message};
}

}  // namespace mexhost

// Between the host's libraries (libmex calls them in libmx).
extern "C" {
// Charges a host call that can fail in MATLAB's mode (mexCallMATLAB) and
// raises `identifier` when it is the armed one.
LIBMX_API void mexhostChargeHostCall(const char* identifier, const char* message);
// The gateway call under way: one ending by error gives back, in MATLAB's
// mode, every block and array allocated during it that it did not return.
LIBMX_API void mexhostEnterCall(void);
LIBMX_API void mexhostLeaveCall(bool failed);

// Calls body(argument) and returns null, or the HostError (to delete) of
// a host error that ended it and that only this frame stops (on Windows,
// in MATLAB's failure mode). In libmex.
void* mexhostGuardedCall(void (*body)(void*), void* argument);
}
