// How much more memory the process can obtain, read before a call maps
// large blocks, so that a call too large for what is left ends with an
// error instead of the host's own failure or the process being killed.
// Two rooms are read because two different things run out: the address
// space a block maps (bounded by the address-space limit), and the pages
// the call writes (bounded by the memory the system has available and by
// the memory limit of the process's control group).
#pragma once

#include <cstdint>

struct MemoryRoom {
  // Address space the process may still map: the address-space limit less
  // the process's size; UINT64_MAX without a limit.
  uint64_t addressSpace = UINT64_MAX;
  // Memory the process may still write: the least of the memory the system
  // reports available and the control group's limit less its usage.
  uint64_t writable = UINT64_MAX;
  // What bounds `writable`, for messages: "the memory the system has
  // available" or "the memory limit of the process's control group".
  const char* writableBound = "the memory the system has available";
};

// Where the reader finds the kernel's reports: `proc` for /proc (meminfo,
// self/statm, self/cgroup), `cgroup` for the control-group file system.
// Tests point them at files of their own.
struct MemorySources {
  const char* proc = "/proc";
  const char* cgroup = "/sys/fs/cgroup";
};

MemoryRoom memoryRoom(const MemorySources& sources = MemorySources{});
