// What differs between hosts, behind one small interface. Each host has
// one implementation file: host_octave.cpp, or host_matlab.cpp for MATLAB
// and the standalone host, which mirrors MATLAB's ABI (with
// host_mex_reporting.cpp).
#pragma once

#include <cstddef>

#include "runtime/errors/call_frame.h"
#include "runtime/hosts/host_mex.h"
#include "runtime/hosts/machine_memory.h"
#include "runtime/types.h"

namespace host {

// The byte that tells running code to call the break check.
const volatile uint8_T* interruptFlag();

// Called by the break check: true when the user has asked to interrupt.
// The request stays pending on every host, for the caller's loop.
bool interruptRequested();

// Whether a block of `bytes` that the run-time carves from storage it
// already holds may be handed out: always on a real host; on the
// standalone host such a block counts as an allocation, so that its
// failure injection reaches every block.
bool admitBlock(size_t bytes);

// Storage from the host's allocator that the host can take over as an
// array's data; its pages stay untouched until written. Null when the
// host has no memory, never the host's own error.
void* allocateBlock(size_t bytes);

// Storage for a result's elements, as allocateBlock's; `*zeroed` tells
// whether it reads as zero already (fresh pages, which clearing would only
// make resident).
void* allocateResultBlock(size_t bytes, bool* zeroed);

// Zero-filled storage the host never takes (work arrays), whose pages the
// C library maps only when written; released with releaseWorkBlock.
void* allocateWorkBlock(size_t bytes);
void releaseWorkBlock(void* storage);

// How many times the host holds a result's elements once it has taken
// them: 2 where it copies the storage it takes, 1 where it keeps it.
int resultCopies();

// Readies an input before anything about it is read, so that borrowing
// its storage leaves nothing behind: a host that keeps some values in a
// lazy form gives them full storage here.
void settleInput(const mxArray* array);

// Where the run-time reads the kernel's memory reports: the system's own,
// except on the standalone host when a test stages its own.
MemorySources memorySources();

// Registers the module's exit hook with the host, at the start of every
// gateway call.
void registerExitHook(void (*hook)());

// Ends the MEX call with the host's error. Called by the gateway after all
// run-time state of the call is gone; never returns.
[[noreturn]] void raiseError(const char* identifier, const char* message);

// Issues a warning that does not end the call.
void warn(const CallFrame* frame, const char* identifier, const char* message,
          const ErrorSiteInfo* messageSite, const ErrorSiteInfo* warningSite);

}  // namespace host
