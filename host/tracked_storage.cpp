// Tracked storage: every block and array the host hands out is counted
// until it is freed, and the module's nth allocation can be made to fail.
// In MATLAB's failure mode a failing allocation or host call raises the
// host's error instead, and a call that ends by error gives back what was
// allocated during it.
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "host_state.h"

namespace {

// The test runs of the modules for MATLAB start the host in MATLAB's
// failure mode: TVP_HOST_FAILURES=matlab in their environment.
bool startsInMatlabMode() {
  const char* mode = std::getenv("TVP_HOST_FAILURES");
  return mode != nullptr && std::strcmp(mode, "matlab") == 0;
}

struct Ledger {
  std::mutex lock;
  std::unordered_map<const void*, size_t> blocks;
  std::unordered_set<const mxArray*> arrays;
  int64_t allocationCount = 0;
  int64_t failAt = 0;  // allocationCount value whose allocation fails; 0 = never
  size_t sizeLimit = 0;  // larger module allocations fail; 0 = no limit
  // MATLAB's failure mode: the count of host calls that can fail, the one
  // armed to fail (0 = none), the identifier of the error raised for it,
  // and what was allocated during the gateway call under way.
  bool matlabFailures = startsInMatlabMode();
  int64_t hostCallCount = 0;
  int64_t failHostCallAt = 0;
  std::string injectedId;
  int callDepth = 0;
  std::unordered_set<const void*> callBlocks;
  std::unordered_set<const mxArray*> callArrays;
};

Ledger& ledger() {
  static Ledger instance;
  return instance;
}

}  // namespace

namespace mexhost {

namespace {

const char* const kOutOfMemoryId = "MATLAB:nomem";
const char* const kOutOfMemoryMessage = "Out of memory.";

// Counts a host call that MATLAB can end with its own error; true when it
// is the armed one, whose error is `identifier`.
bool hostCallFails(Ledger& l, const char* identifier) {
  if (!l.matlabFailures) return false;
  ++l.hostCallCount;
  if (l.failHostCallAt == 0 || l.hostCallCount != l.failHostCallAt) return false;
  l.failHostCallAt = 0;
  l.injectedId = identifier;
  return true;
}

// Counts a module allocation; false when it is to fail.
bool admit(Ledger& l, size_t bytes) {
  ++l.allocationCount;
  if (l.failAt != 0 && l.allocationCount == l.failAt) return false;
  return l.sizeLimit == 0 || bytes <= l.sizeLimit;
}

// A module allocation: false when it is to fail and the host returns null;
// in MATLAB's mode it never returns null but raises the host's error.
bool admitModuleAllocation(std::unique_lock<std::mutex>& guard, Ledger& l, size_t bytes) {
  const bool admitted = admit(l, bytes) && !hostCallFails(l, kOutOfMemoryId);
  if (admitted || !l.matlabFailures) return admitted;
  guard.unlock();
  raise(kOutOfMemoryId, kOutOfMemoryMessage);
}

}  // namespace

void* refuseAllocation() {
  if (matlabFailures()) raise(kOutOfMemoryId, kOutOfMemoryMessage);
  return nullptr;
}

bool matlabFailures() {
  Ledger& l = ledger();
  std::lock_guard<std::mutex> guard(l.lock);
  return l.matlabFailures;
}

void* allocate(size_t bytes, bool zeroed, bool injectable) {
  Ledger& l = ledger();
  std::unique_lock<std::mutex> guard(l.lock);
  if (injectable && !admitModuleAllocation(guard, l, bytes)) return nullptr;
  size_t size = bytes == 0 ? 1 : bytes;
  void* storage = zeroed ? std::calloc(size, 1) : std::malloc(size);
  if (storage == nullptr) {
    guard.unlock();
    return injectable ? refuseAllocation() : nullptr;
  }
  l.blocks[storage] = bytes;
  if (l.matlabFailures && l.callDepth > 0) l.callBlocks.insert(storage);
  return storage;
}

void release(void* storage) {
  if (storage == nullptr) return;
  Ledger& l = ledger();
  std::lock_guard<std::mutex> guard(l.lock);
  if (l.blocks.erase(storage) == 0) std::abort();  // not ours, or freed twice
  l.callBlocks.erase(storage);
  std::free(storage);
}

void chargeArrayCreation() { mexhostChargeHostCall(kOutOfMemoryId, kOutOfMemoryMessage); }

void resetAllocationCount() {
  Ledger& l = ledger();
  std::lock_guard<std::mutex> guard(l.lock);
  l.allocationCount = 0;
  l.failAt = 0;
  l.hostCallCount = 0;
  l.failHostCallAt = 0;
  l.injectedId.clear();
}

void noteArrayCreated(const mxArray* array) {
  Ledger& l = ledger();
  std::lock_guard<std::mutex> guard(l.lock);
  l.arrays.insert(array);
  if (l.matlabFailures && l.callDepth > 0) l.callArrays.insert(array);
}

void noteArrayDestroyed(const mxArray* array) {
  Ledger& l = ledger();
  std::lock_guard<std::mutex> guard(l.lock);
  if (l.arrays.erase(array) == 0) std::abort();  // destroyed twice
  l.callArrays.erase(array);
}

void noteArrayAdopted(const mxArray* array) {
  Ledger& l = ledger();
  std::lock_guard<std::mutex> guard(l.lock);
  l.callArrays.erase(array);
}

}  // namespace mexhost

extern "C" {

void* mxMalloc(size_t bytes) { return mexhost::allocate(bytes, false, true); }

void* mxCalloc(size_t count, size_t elementSize) {
  if (elementSize != 0 && count > SIZE_MAX / elementSize) return mexhost::refuseAllocation();
  return mexhost::allocate(count * elementSize, true, true);
}

void mxFree(void* storage) { mexhost::release(storage); }

void mexhostChargeHostCall(const char* identifier, const char* message) {
  Ledger& l = ledger();
  std::unique_lock<std::mutex> guard(l.lock);
  if (!mexhost::hostCallFails(l, identifier)) return;
  guard.unlock();
  mexhost::raise(identifier, message);
}

void mexhostEnterCall(void) {
  Ledger& l = ledger();
  std::lock_guard<std::mutex> guard(l.lock);
  ++l.callDepth;
}

// MATLAB frees the memory and destroys the arrays that a MEX call
// allocated and did not return when the call ends by error; the arrays
// go first, since each takes its own storage with it.
void mexhostLeaveCall(bool failed) {
  Ledger& l = ledger();
  std::unique_lock<std::mutex> guard(l.lock);
  if (--l.callDepth > 0 || !l.matlabFailures) return;
  if (!failed) {
    l.callBlocks.clear();
    l.callArrays.clear();
    return;
  }
  while (!l.callArrays.empty()) {
    auto* array = const_cast<mxArray*>(*l.callArrays.begin());
    guard.unlock();
    mxDestroyArray(array);
    guard.lock();
  }
  for (const void* storage : l.callBlocks) {
    l.blocks.erase(storage);
    std::free(const_cast<void*>(storage));
  }
  l.callBlocks.clear();
}

void mexhostFailAllocationAt(int64_t n) {
  Ledger& l = ledger();
  std::lock_guard<std::mutex> guard(l.lock);
  l.failAt = n == 0 ? 0 : l.allocationCount + n;
}

bool mexhostAdmitBlock(size_t bytes) {
  Ledger& l = ledger();
  std::unique_lock<std::mutex> guard(l.lock);
  return mexhost::admitModuleAllocation(guard, l, bytes);
}

void mexhostUseMatlabFailures(bool on) {
  Ledger& l = ledger();
  std::lock_guard<std::mutex> guard(l.lock);
  l.matlabFailures = on;
}

bool mexhostMatlabFailures(void) { return mexhost::matlabFailures(); }

void mexhostFailHostCallAt(int64_t n) {
  Ledger& l = ledger();
  std::lock_guard<std::mutex> guard(l.lock);
  l.failHostCallAt = n == 0 ? 0 : l.hostCallCount + n;
  l.injectedId.clear();
}

int64_t mexhostHostCallCount(void) {
  Ledger& l = ledger();
  std::lock_guard<std::mutex> guard(l.lock);
  return l.hostCallCount;
}

const char* mexhostInjectedErrorId(void) {
  Ledger& l = ledger();
  std::lock_guard<std::mutex> guard(l.lock);
  return l.injectedId.c_str();
}

void mexhostLimitAllocationSize(size_t bytes) {
  Ledger& l = ledger();
  std::lock_guard<std::mutex> guard(l.lock);
  l.sizeLimit = bytes;
}

namespace {
std::atomic<const char*> procReports{nullptr};
std::atomic<const char*> cgroupReports{nullptr};
}  // namespace

void mexhostSetMemoryReports(const char* proc, const char* cgroup) {
  procReports = proc;
  cgroupReports = cgroup;
}

void mexhostMemoryReports(const char** proc, const char** cgroup) {
  *proc = procReports;
  *cgroup = cgroupReports;
}

void mexhostResetCounters(void) {
  mexhost::resetAllocationCount();
  mexhostResetInterrupts();
}

int64_t mexhostAllocationCount(void) {
  Ledger& l = ledger();
  std::lock_guard<std::mutex> guard(l.lock);
  return l.allocationCount;
}

int64_t mexhostLiveAllocations(void) {
  Ledger& l = ledger();
  std::lock_guard<std::mutex> guard(l.lock);
  return int64_t(l.blocks.size() + l.arrays.size());
}

int64_t mexhostBlockSize(const void* storage) {
  Ledger& l = ledger();
  std::lock_guard<std::mutex> guard(l.lock);
  auto found = l.blocks.find(storage);
  return found == l.blocks.end() ? -1 : int64_t(found->second);
}

}  // extern "C"
