// While alive, every poll of a kernel called natively asks the standalone
// host (so that mexhostPollCount counts it and mexhostInterruptAtPoll
// reaches it); the interrupt state is cleared on entry and on exit.
#pragma once

#include "mexhost.h"
#include "runtime/checks/checks.h"
#include "runtime/hosts/root_lifecycle.h"

namespace testing_support {

class HostPolls {
 public:
  HostPolls() : saved_(breakCheckFlag) {
    breakCheckFlag = emlrtGetBreakCheckFlagAddressR2012b();
    mexhostResetInterrupts();
  }
  ~HostPolls() {
    mexhostResetInterrupts();
    breakCheckFlag = saved_;
  }
  HostPolls(const HostPolls&) = delete;
  HostPolls& operator=(const HostPolls&) = delete;

 private:
  const volatile uint8_T* saved_;
};

}  // namespace testing_support
