// The part of a module file that is the same in every module: its global
// instance, its unmarshalling function `_coder_<word>_api` and its exports
// <word>_initialize, <word>_terminate, <word>_atexit, mexFunction and
// emlrtMexFcnProperties. A module file defines kDefinition and
// kResolvedFunctions, then writes TVP_DEFINE_MODULE(<word>), or
// TVP_DEFINE_MODULE_AT(<word>, <file>) for a module whose entry point is
// a source file of the tree.
#pragma once

#include "gateway/module_template.h"
#include "gateway/properties_record.h"
#include "runtime/export.h"
#include "runtime/errors/toolbox_paths.h"

#define TVP_DEFINE_MODULE(word) TVP_DEFINE_MODULE_AT(word, ENTRY_POINT_FILE(#word))

#define TVP_DEFINE_MODULE_AT(word, entryPointFile)                                         \
  namespace {                                                                              \
  ModuleInstance module = {kDefinition, moduleContext(#word), nullptr};                    \
  void _coder_##word##_api(const mxArray* const inputs[], int wanted,                      \
                           const mxArray* outputs[]) {                                     \
    unmarshalAndRun(module, inputs, wanted, outputs);                                      \
  }                                                                                        \
  }                                                                                        \
  extern "C" {                                                                             \
  RT_EXPORT void word##_initialize() { initializeModule(module); }                         \
  RT_EXPORT void word##_terminate() { terminateModule(module); }                           \
  RT_EXPORT void word##_atexit() { atexitModule(module); }                                 \
  RT_EXPORT void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) { \
    runGateway(module, word##_atexit, _coder_##word##_api, nlhs, plhs, nrhs, prhs);        \
  }                                                                                        \
  RT_EXPORT mxArray* emlrtMexFcnProperties() {                                             \
    return buildPropertiesRecord(kDefinition, kResolvedFunctions, entryPointFile);         \
  }                                                                                        \
  }
