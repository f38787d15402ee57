// host::librarySymbol on POSIX systems: a function of a library already
// loaded, found by name at run time, so that a module loads wherever the
// name is missing.
#include <dlfcn.h>

#include <string>

#include "runtime/hosts/host_symbol.h"

// The dynamic-loading calls under their first version, which every C
// library on x86-64 provides: a newer C library's default versions would
// make a module refuse to load on the older systems MATLAB supports.
__asm__(".symver dlopen,dlopen@GLIBC_2.2.5");
__asm__(".symver dlsym,dlsym@GLIBC_2.2.5");
__asm__(".symver dlclose,dlclose@GLIBC_2.2.5");

namespace host {

void* librarySymbol(const char* library, const char* name) {
  const std::string file = std::string(library) + ".so";
  void* handle = dlopen(file.c_str(), RTLD_LAZY | RTLD_NOLOAD);
  if (handle == nullptr) return nullptr;
  void* symbol = dlsym(handle, name);
  dlclose(handle);  // only the reference NOLOAD took
  return symbol;
}

}  // namespace host
