// The function-properties record every module exports: the platform
// release, the entry point with its argument counts, and the library
// functions resolved when the module was generated.
#pragma once

#include <cstddef>

#include "gateway/module_template.h"

// One resolved call; an entry-point context is "[E]", completed with the
// entry-point file.
struct ResolvedFunction {
  const char* context;
  const char* name;
  const char* dominantType;
  const char* resolved;
  uint32_T fileTimeLo;
  uint32_T mFileTimeLo;
};

mxArray* buildPropertiesRecord(const ModuleDefinition& definition, const ResolvedFunction* rows,
                               size_t count, const char* entryPointFile);

template <size_t N>
mxArray* buildPropertiesRecord(const ModuleDefinition& definition,
                               const ResolvedFunction (&rows)[N], const char* entryPointFile) {
  return buildPropertiesRecord(definition, rows, N, entryPointFile);
}
