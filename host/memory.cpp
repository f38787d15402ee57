// Tracked storage: every block and array the host hands out is counted
// until it is freed, and the module's nth allocation can be made to fail.
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

#include "host_state.h"

namespace {

// One instance serves the whole process, and its lock guards every field. The functions that reach
// it through ledger() take the lock themselves, whereas admit expects its caller to hold it
// already.
struct Ledger {
  std::mutex lock;
  std::unordered_map<const void*, size_t> blocks;
  std::unordered_set<const mxArray*> arrays;
  int64_t allocationCount = 0;
  int64_t failAt = 0;  // allocationCount value whose allocation fails; 0 = never
  size_t sizeLimit = 0;  // larger module allocations fail; 0 = no limit
};

Ledger& ledger() {
  static Ledger instance;
  return instance;
}

}  // namespace

namespace mexhost {

namespace {

// Counts a module allocation; false when it is to fail.
bool admit(Ledger& l, size_t bytes) {
  // The count rises even for a refused request, so failAt matches once and the next allocation
  // passes without disarming it.
  ++l.allocationCount;
  if (l.failAt != 0 && l.allocationCount == l.failAt) return false;
  return l.sizeLimit == 0 || bytes <= l.sizeLimit;
}

}  // namespace

// With injectable false, the request skips the count, the armed failure and the size limit, but
// its block is still recorded, so release accepts it.
void* allocate(size_t bytes, bool zeroed, bool injectable) {
  Ledger& l = ledger();
  std::lock_guard<std::mutex> guard(l.lock);
  if (injectable && !admit(l, bytes)) return nullptr;
  // malloc(0) may return null, which would read as a failure, so one byte is requested while the
  // ledger keeps the size 0.
  size_t size = bytes == 0 ? 1 : bytes;
  void* storage = zeroed ? std::calloc(size, 1) : std::malloc(size);
  if (storage != nullptr) l.blocks[storage] = bytes;
  return storage;
}

void release(void* storage) {
  if (storage == nullptr) return;
  Ledger& l = ledger();
  std::lock_guard<std::mutex> guard(l.lock);
  if (l.blocks.erase(storage) == 0) std::abort();  // not ours, or freed twice
  std::free(storage);
}

// Live blocks, live arrays and sizeLimit survive the reset.
void resetAllocationCount() {
  Ledger& l = ledger();
  std::lock_guard<std::mutex> guard(l.lock);
  l.allocationCount = 0;
  l.failAt = 0;
}

void noteArrayCreated(const mxArray* array) {
  Ledger& l = ledger();
  std::lock_guard<std::mutex> guard(l.lock);
  l.arrays.insert(array);
}

void noteArrayDestroyed(const mxArray* array) {
  Ledger& l = ledger();
  std::lock_guard<std::mutex> guard(l.lock);
  if (l.arrays.erase(array) == 0) std::abort();  // destroyed twice
}

}  // namespace mexhost

extern "C" {

void* mxMalloc(size_t bytes) { return mexhost::allocate(bytes, false, true); }

void* mxCalloc(size_t count, size_t elementSize) {
  // Dividing avoids a product that wraps: with 64-bit size_t, 2^61 elements of 8 bytes would wrap
  // to 0, but 2^61 exceeds SIZE_MAX / 8. This refusal is not counted.
  if (elementSize != 0 && count > SIZE_MAX / elementSize) return nullptr;
  return mexhost::allocate(count * elementSize, true, true);
}

void mxFree(void* storage) { mexhost::release(storage); }

void mexhostFailAllocationAt(int64_t n) {
  Ledger& l = ledger();
  std::lock_guard<std::mutex> guard(l.lock);
  // n counts from now: after 5 allocations, n = 2 stores 7, so the second one from here fails.
  l.failAt = n == 0 ? 0 : l.allocationCount + n;
}

// Counts and tests a block without allocating or recording it, so the live total stays unchanged.
bool mexhostAdmitBlock(size_t bytes) {
  Ledger& l = ledger();
  std::lock_guard<std::mutex> guard(l.lock);
  return mexhost::admit(l, bytes);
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

// Only the pointers are kept, so the caller's strings must outlive their use.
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
  // -1 marks an address that is not the start of a live block; 0 is a valid recorded size.
  return found == l.blocks.end() ? -1 : int64_t(found->second);
}

}  // extern "C"
