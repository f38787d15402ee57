// Loading a shared library and finding its exports: dlopen on POSIX
// systems, LoadLibrary on Windows, one implementation file each.
#pragma once

#include <string>

namespace mexhost {

// Loads the library at `path` with every reference resolved now. Throws
// std::runtime_error with the system's reason when it cannot.
void* openLibrary(const std::string& path);

// Address of an export of the library, or null.
void* librarySymbol(void* library, const char* name);

void closeLibrary(void* library);

}  // namespace mexhost
