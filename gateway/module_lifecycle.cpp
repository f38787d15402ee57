// Module initialisation, termination and the exit hook.
#include "gateway/module_template.h"
#include "runtime/checks/checks.h"

void initializeModule(ModuleInstance& module) {
  CallFrame frame{nullptr, nullptr, nullptr};
  // The host's flag never moves: it is stored by the first initialisation
  // only, so native kernel calls on other threads, which read it, never
  // meet a write from a later gateway call.
  const volatile uint8_T* flag = emlrtGetBreakCheckFlagAddressR2012b();
  if (breakCheckFlag != flag) breakCheckFlag = flag;
  // A root left by an initialisation without termination is replaced.
  if (module.rootTLS != nullptr) emlrtDestroyRootTLS(&module.rootTLS);
  emlrtCreateRootTLS(&module.rootTLS, &module.context, nullptr, 1);
  frame.tls = module.rootTLS;
  emlrtClearAllocCountR2012b(&frame, false, 0U, 0U);
  emlrtEnterRtStackR2012b(&frame);
  emlrtFirstTimeR2012b(module.rootTLS);
}

void terminateModule(ModuleInstance& module) {
  if (module.rootTLS == nullptr) return;
  CallFrame frame{nullptr, module.rootTLS, nullptr};
  emlrtLeaveRtStackR2012b(&frame);
  emlrtDestroyRootTLS(&module.rootTLS);
}

void atexitModule(ModuleInstance& module) {
  if (module.rootTLS != nullptr) emlrtDestroyRootTLS(&module.rootTLS);
  emlrtCreateRootTLS(&module.rootTLS, &module.context, nullptr, 1);
  CallFrame frame{nullptr, module.rootTLS, nullptr};
  emlrtEnterRtStackR2012b(&frame);
  emlrtLeaveRtStackR2012b(&frame);
  emlrtDestroyRootTLS(&module.rootTLS);
}
