// Linked into the Linux modules for MATLAB only, with the linker's --wrap
// for each name below (cmake/Mexa64.cmake): the calls that the statically
// linked libstdc++ and libgcc, and the C library's headers, bind to
// versions newer than 2.28 reach versions that every supported system has.
#include <dlfcn.h>
#include <link.h>
#include <pthread.h>

#include <cstdint>

__asm__(".symver pthread_once,pthread_once@GLIBC_2.2.5");
__asm__(".symver pthread_key_create,pthread_key_create@GLIBC_2.2.5");
__asm__(".symver hypot,hypot@GLIBC_2.2.5");
__asm__(".symver dl_iterate_phdr,dl_iterate_phdr@GLIBC_2.2.5");

extern "C" double hypot(double x, double y);

// Not known to be single-threaded: the inline reference counts of
// libstdc++ always use atomic operations.
extern "C" {
__attribute__((visibility("hidden"))) char __libc_single_threaded = 0;
}

namespace {

struct Search {
  uintptr_t address;
  dl_find_object* result;
  bool found;
};

// The loaded object whose segments hold the address, and its unwinding
// table, as the unwinder asks for them.
int visitObject(dl_phdr_info* info, size_t size, void* data) {
  (void)size;
  auto* search = static_cast<Search*>(data);
  uintptr_t low = UINTPTR_MAX, high = 0;
  void* ehFrame = nullptr;
  bool inside = false;
  for (int k = 0; k < info->dlpi_phnum; ++k) {
    const ElfW(Phdr)& segment = info->dlpi_phdr[k];
    const uintptr_t start = info->dlpi_addr + segment.p_vaddr;
    if (segment.p_type == PT_LOAD) {
      const uintptr_t end = start + segment.p_memsz;
      if (start < low) low = start;
      if (end > high) high = end;
      if (search->address >= start && search->address < end) inside = true;
    } else if (segment.p_type == PT_GNU_EH_FRAME) {
      ehFrame = reinterpret_cast<void*>(start);
    }
  }
  if (!inside) return 0;
  search->result->dlfo_flags = 0;
  search->result->dlfo_map_start = reinterpret_cast<void*>(low);
  search->result->dlfo_map_end = reinterpret_cast<void*>(high);
  search->result->dlfo_link_map = nullptr;
  search->result->dlfo_eh_frame = ehFrame;
  search->found = true;
  return 1;
}

}  // namespace

extern "C" {

__attribute__((visibility("hidden"))) int __wrap_pthread_once(pthread_once_t* once,
                                                              void (*routine)()) {
  return pthread_once(once, routine);
}

__attribute__((visibility("hidden"))) int __wrap___pthread_key_create(pthread_key_t* key,
                                                                      void (*destroy)(void*)) {
  return pthread_key_create(key, destroy);
}

__attribute__((visibility("hidden"))) double __wrap_hypot(double x, double y) {
  return hypot(x, y);
}

// The unwinder's lookup of the object that holds a return address, found
// by walking the loaded objects (2.35 added the direct call).
__attribute__((visibility("hidden"))) int __wrap__dl_find_object(void* address,
                                                                 dl_find_object* result) {
  Search search{reinterpret_cast<uintptr_t>(address), result, false};
  dl_iterate_phdr(visitObject, &search);
  return search.found ? 0 : -1;
}

}  // extern "C"
