/*
 * Wraps the dynamic loader's calls and turns a failed load into an exception carrying its reason.
 */
#include <dlfcn.h>

#include <stdexcept>

#include "library_loading.h"

namespace mexhost {

void* openLibrary(const std::string& path) {
  // RTLD_LOCAL keeps one module's exports from satisfying references in libraries loaded later.
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) throw std::runtime_error("cannot load " + path + ": " + dlerror());
  return library;
}

void* librarySymbol(void* library, const char* name) { return dlsym(library, name); }

void closeLibrary(void* library) { dlclose(library); }

}  // namespace mexhost
