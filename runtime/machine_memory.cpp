#include "runtime/machine_memory.h"

#include <algorithm>

#ifdef _WIN32
#include <windows.h>

// The commit charge still available covers physical memory and page file.
uint64_t memoryProcessCanObtain() {
  MEMORYSTATUSEX status;
  status.dwLength = sizeof status;
  if (!GlobalMemoryStatusEx(&status)) return UINT64_MAX;
  return std::min<uint64_t>(status.ullAvailPageFile, status.ullAvailVirtual);
}

#else
#include <sys/resource.h>
#include <sys/sysinfo.h>
#include <unistd.h>

#include <cstdio>

namespace {

// The process's address space and resident set, in bytes.
bool processUsage(uint64_t& addressSpace, uint64_t& resident) {
  std::FILE* file = std::fopen("/proc/self/statm", "r");
  if (file == nullptr) return false;
  unsigned long long pages = 0, residentPages = 0;
  const bool read = std::fscanf(file, "%llu %llu", &pages, &residentPages) == 2;
  std::fclose(file);
  const uint64_t pageBytes = uint64_t(sysconf(_SC_PAGESIZE));
  addressSpace = pages * pageBytes;
  resident = residentPages * pageBytes;
  return read;
}

uint64_t less(uint64_t limit, uint64_t used) { return limit > used ? limit - used : 0; }

}  // namespace

uint64_t memoryProcessCanObtain() {
  uint64_t addressSpace = 0, resident = 0;
  if (!processUsage(addressSpace, resident)) return UINT64_MAX;
  uint64_t obtainable = UINT64_MAX;
  struct sysinfo machine;
  if (sysinfo(&machine) == 0) {
    const uint64_t total = (uint64_t(machine.totalram) + machine.totalswap) * machine.mem_unit;
    obtainable = less(total, resident);
  }
  struct rlimit limit;
  if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
    obtainable = std::min(obtainable, less(uint64_t(limit.rlim_cur), addressSpace));
  }
  return obtainable;
}

#endif
