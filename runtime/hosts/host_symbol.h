// Finds a function of a host library that is already loaded, by name, at
// run time: how a module reaches what only some hosts have (the standalone
// host's test hooks, MATLAB's interrupt state) without importing it, so
// that it loads wherever the name is missing.
#pragma once

namespace host {

// The address of `name` in the loaded library `library` (its base name,
// without the platform's suffix: "libmx", "libut"), or null when the
// library is not loaded or has no such name.
void* librarySymbol(const char* library, const char* name);

}  // namespace host
