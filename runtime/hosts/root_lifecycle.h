// Module lifecycle operations of the run-time library: the run-time root of
// a MEX call, its creation and destruction, and the interrupt flag.
#pragma once

#include "runtime/errors/call_frame.h"
#include "runtime/types.h"

// Handed to the run-time when a module creates its root; constant data of
// the module. Every field is part of the module's contract with its host,
// although this run-time only marks the record initialised.
struct ModuleContext {
  boolean_T firstTime;
  boolean_T initialized;
  uint32_T versionInfo;
  void (*errorHandler)();
  const char* functionName;
  void* callStack;
  boolean_T debugMode;
  uint32_T signature[4];
  void* signatureStore;
};

void emlrtCreateRootTLS(void** root, ModuleContext* context, void* unused, int32_T threads);
void emlrtDestroyRootTLS(void** root);
const volatile uint8_T* emlrtGetBreakCheckFlagAddressR2012b();
void emlrtClearAllocCountR2012b(const CallFrame* frame, boolean_T unused, uint32_T a, uint32_T b);
void emlrtEnterRtStackR2012b(const CallFrame* frame);
void emlrtLeaveRtStackR2012b(const CallFrame* frame);
boolean_T emlrtFirstTimeR2012b(void* root);
