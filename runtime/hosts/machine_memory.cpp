// The two rooms a call can run out of (machine_memory.h): address space
// under the process's limit, and memory to write under what the system has
// available and the control group's limit.
#include "runtime/hosts/machine_memory.h"

#include <algorithm>

#ifdef _WIN32
#include <windows.h>

// The commit charge still available covers physical memory and page file.
MemoryRoom memoryRoom(const MemorySources&) {
  MemoryRoom room;
  MEMORYSTATUSEX status;
  status.dwLength = sizeof status;
  if (!GlobalMemoryStatusEx(&status)) return room;
  room.addressSpace = status.ullAvailVirtual;
  room.writable = status.ullAvailPageFile;
  return room;
}

#else
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

uint64_t less(uint64_t limit, uint64_t used) { return limit > used ? limit - used : 0; }

std::string join(const char* root, const std::string& path) { return std::string(root) + path; }

// The first number in the file at `path`; false when there is none ("max"
// of a control group without a limit, or no file).
bool readNumber(const std::string& path, uint64_t& number) {
  std::FILE* file = std::fopen(path.c_str(), "r");
  if (file == nullptr) return false;
  unsigned long long value = 0;
  const bool read = std::fscanf(file, "%llu", &value) == 1;
  std::fclose(file);
  number = value;
  return read;
}

// The value of the line "`key` <number>" (or "`key`: <number> kB") in the
// file at `path`, times `unit`; false when the key is absent.
bool readKey(const std::string& path, const char* key, uint64_t unit, uint64_t& number) {
  std::FILE* file = std::fopen(path.c_str(), "r");
  if (file == nullptr) return false;
  char line[256];
  const size_t keyLength = std::strlen(key);
  bool found = false;
  while (!found && std::fgets(line, sizeof line, file) != nullptr) {
    unsigned long long value = 0;
    found = std::strncmp(line, key, keyLength) == 0 &&
            (line[keyLength] == ' ' || line[keyLength] == ':') &&
            std::sscanf(line + keyLength + 1, "%llu", &value) == 1;
    if (found) number = value * unit;
  }
  std::fclose(file);
  return found;
}

// The room under the memory limit of the process's control group: the
// limit less the usage, counting inactive file pages, which the kernel
// reclaims before it fails an allocation, as free. The unified hierarchy
// has its group on the line "0::/path"; the memory controller of the
// older one on "N:memory:/path" (or "N:...,memory,...:/path").
bool controlGroupRoom(const MemorySources& sources, uint64_t& room) {
  std::FILE* file = std::fopen(join(sources.proc, "/self/cgroup").c_str(), "r");
  if (file == nullptr) return false;
  char line[1024];
  std::string unified, memory;
  while (std::fgets(line, sizeof line, file) != nullptr) {
    line[std::strcspn(line, "\n")] = '\0';
    char* controllers = std::strchr(line, ':');
    char* path = controllers == nullptr ? nullptr : std::strchr(controllers + 1, ':');
    if (path == nullptr) continue;
    *controllers++ = '\0';
    *path++ = '\0';
    const std::string list = std::string(",") + controllers + ",";
    if (std::strcmp(line, "0") == 0 && controllers[0] == '\0') unified = path;
    if (list.find(",memory,") != std::string::npos) memory = path;
  }
  std::fclose(file);
  uint64_t limit = 0, usage = 0, inactive = 0;
  if (!memory.empty()) {
    const std::string group = join(sources.cgroup, "/memory" + memory);
    if (!readNumber(group + "/memory.limit_in_bytes", limit) ||
        !readNumber(group + "/memory.usage_in_bytes", usage)) {
      return false;
    }
    readKey(group + "/memory.stat", "total_inactive_file", 1, inactive);
  } else if (!unified.empty()) {
    const std::string group = join(sources.cgroup, unified == "/" ? "" : unified);
    if (!readNumber(group + "/memory.max", limit) ||
        !readNumber(group + "/memory.current", usage)) {
      return false;
    }
    readKey(group + "/memory.stat", "inactive_file", 1, inactive);
  } else {
    return false;
  }
  room = less(limit, less(usage, inactive));
  return true;
}

}  // namespace

MemoryRoom memoryRoom(const MemorySources& sources) {
  MemoryRoom room;
  struct rlimit limit;
  uint64_t pages = 0;
  if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
      readNumber(join(sources.proc, "/self/statm"), pages)) {
    room.addressSpace = less(uint64_t(limit.rlim_cur), pages * uint64_t(sysconf(_SC_PAGESIZE)));
  }
  uint64_t available = 0;
  if (readKey(join(sources.proc, "/meminfo"), "MemAvailable", 1024, available)) {
    room.writable = available;
  }
  uint64_t groupRoom = 0;
  if (controlGroupRoom(sources, groupRoom) && groupRoom < room.writable) {
    room.writable = groupRoom;
    room.writableBound = "the memory limit of the process's control group";
  }
  return room;
}

#endif
