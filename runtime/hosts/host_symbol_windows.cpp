// host::librarySymbol on Windows: a function of a DLL already loaded,
// found by name at run time, so that a module loads wherever it is missing.
#include <windows.h>

#include <string>

#include "runtime/hosts/host_symbol.h"

namespace host {

void* librarySymbol(const char* library, const char* name) {
  HMODULE handle = GetModuleHandleA((std::string(library) + ".dll").c_str());
  if (handle == nullptr) return nullptr;
  return reinterpret_cast<void*>(GetProcAddress(handle, name));
}

}  // namespace host
