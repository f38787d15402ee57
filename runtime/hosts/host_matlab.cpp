// Interrupts and blocks on hosts with MATLAB's ABI: MATLAB and the
// standalone host, which mirrors it. Both are found by name when the
// module loads, so the module imports none: utIsInterruptPending of
// libut, which Ctrl-C sets under MATLAB (absent: polls never interrupt),
// and the standalone host's mexhostAdmitBlock (absent: every block is
// admitted) and mexhostMemoryReports of libmx (absent: the system's own
// memory reports are read).
// utIsInterruptPending is not part of MATLAB's documented interface: its
// library, name and signature are this project's reading of MATLAB
// installations, which is why it is looked up and its absence tolerated
// rather than imported.
#include "runtime/hosts/host_services.h"
#include "runtime/hosts/host_mex.h"
#include "runtime/hosts/host_symbol.h"

namespace host {

namespace {

using PendingQuery = bool (*)();
using BlockAdmission = bool (*)(size_t);
using ReportDirectories = void (*)(const char**, const char**);

struct Hooks {
  PendingQuery interruptPending;
  BlockAdmission admitBlock;
  ReportDirectories memoryReports;
};

const Hooks hooks = {
    reinterpret_cast<PendingQuery>(librarySymbol("libut", "utIsInterruptPending")),
    reinterpret_cast<BlockAdmission>(librarySymbol("libmx", "mexhostAdmitBlock")),
    reinterpret_cast<ReportDirectories>(librarySymbol("libmx", "mexhostMemoryReports"))};

// With the interrupt state at hand every poll asks it (a thread-safe read
// of a flag); without it no poll calls the run-time.
const uint8_T kAsk = 1;
const uint8_T kNever = 0;

}  // namespace

const volatile uint8_T* interruptFlag() {
  return hooks.interruptPending != nullptr ? &kAsk : &kNever;
}

// The interrupt stays pending: the host's own loop stops too.
bool interruptRequested() {
  return hooks.interruptPending != nullptr && hooks.interruptPending();
}

bool admitBlock(size_t bytes) { return hooks.admitBlock == nullptr || hooks.admitBlock(bytes); }

// Blocks come from the MEX API's allocator, whose mxCalloc reads as zero:
// the standalone host's is the C library's calloc, which maps pages only
// when written, so its failure injection and live count reach every block.
void* allocateBlock(size_t bytes) { return mxMalloc(bytes); }

void* allocateResultBlock(size_t bytes, bool* zeroed) {
  *zeroed = true;
  return mxCalloc(bytes, 1);
}

void* allocateWorkBlock(size_t bytes) { return mxCalloc(bytes, 1); }

void releaseWorkBlock(void* storage) { mxFree(storage); }

MemorySources memorySources() {
  MemorySources sources;
  if (hooks.memoryReports == nullptr) return sources;
  const char* proc = nullptr;
  const char* cgroup = nullptr;
  hooks.memoryReports(&proc, &cgroup);
  if (proc != nullptr) sources.proc = proc;
  if (cgroup != nullptr) sources.cgroup = cgroup;
  return sources;
}

// The host keeps the storage mxSetData gives it.
int resultCopies() { return 1; }

// Every array of this host holds its storage already.
void settleInput(const mxArray* array) { (void)array; }

}  // namespace host
