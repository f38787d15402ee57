// Whether a block the GNU C library's malloc has just returned came from a
// fresh anonymous mapping, which reads as zero until written, so that work
// arrays need not be cleared (fresh_mapping.h).
#include "runtime/hosts/fresh_mapping.h"

#ifdef __GLIBC__
#include <dlfcn.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// The chunk header's flag of a block served by its own mapping.
constexpr size_t kMappedChunk = 0x2;
constexpr size_t kFlagBits = 0x7;
constexpr size_t kHeaderBytes = 2 * sizeof(size_t);

bool mallocIsTheCLibrarys() {
  static const bool own = [] {
    Dl_info info{};
    return dladdr(reinterpret_cast<void*>(&std::malloc), &info) != 0 &&
           info.dli_fname != nullptr && std::strstr(info.dli_fname, "/libc.so") != nullptr;
  }();
  return own;
}

size_t pageBytes() {
  static const size_t bytes = size_t(sysconf(_SC_PAGESIZE));
  return bytes;
}

}  // namespace

bool readsAsFreshMapping(const void* storage, size_t bytes) {
  if (storage == nullptr || bytes < sizeof(size_t) || !mallocIsTheCLibrarys()) return false;
  const size_t page = pageBytes();
  if (page == 0 || (reinterpret_cast<uintptr_t>(storage) - kHeaderBytes) % page != 0) return false;
  const size_t* words = static_cast<const size_t*>(storage);
  const size_t gap = words[-2];
  const size_t header = words[-1];
  const size_t chunk = header & ~kFlagBits;
  if ((header & kFlagBits) != kMappedChunk || gap != 0 || chunk % page != 0 ||
      chunk < bytes + kHeaderBytes) {
    return false;
  }
  size_t last;
  std::memcpy(&last, static_cast<const char*>(storage) + (bytes - sizeof last), sizeof last);
  return words[0] == 0 && last == 0;
}

#else

bool readsAsFreshMapping(const void* storage, size_t bytes) {
  (void)storage;
  (void)bytes;
  return false;
}

#endif
