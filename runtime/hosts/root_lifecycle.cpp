// The run-time root's lifecycle around a module's call: creating and
// destroying the root, the interrupt flag's address, and the stack calls
// every module makes, which keep no state here.
#include "runtime/hosts/root_lifecycle.h"

#include <new>

#include "runtime/errors/errors.h"
#include "runtime/hosts/host_services.h"
#include "runtime/errors/root.h"

void emlrtCreateRootTLS(void** root, ModuleContext* context, void* unused, int32_T threads) {
  (void)unused;
  (void)threads;
  RootTLS* created = new (std::nothrow) RootTLS;
  if (created == nullptr) {
    CallFrame none{nullptr, nullptr, nullptr};
    raiseOutOfMemory(&none, nullptr);
  }
  context->initialized = true;
  *root = created;
}

void emlrtDestroyRootTLS(void** root) {
  delete static_cast<RootTLS*>(*root);
  *root = nullptr;
}

const volatile uint8_T* emlrtGetBreakCheckFlagAddressR2012b() { return host::interruptFlag(); }

void emlrtClearAllocCountR2012b(const CallFrame* frame, boolean_T unused, uint32_T a, uint32_T b) {
  (void)frame;
  (void)unused;
  (void)a;
  (void)b;
}

// Every module enters and leaves the run-time stack around its calls, as
// its lifecycle must; this run-time keeps no state for it (each call's
// root holds its own scopes).
void emlrtEnterRtStackR2012b(const CallFrame* frame) { (void)frame; }

void emlrtLeaveRtStackR2012b(const CallFrame* frame) { (void)frame; }

boolean_T emlrtFirstTimeR2012b(void* root) {
  RootTLS* r = static_cast<RootTLS*>(root);
  boolean_T first = r->firstTime;
  r->firstTime = false;
  return first;
}
