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
