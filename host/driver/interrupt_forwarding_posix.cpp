#include <csignal>

#include "interrupt_forwarding.h"
#include "mexhost.h"

namespace mexhost {

namespace {

// The request is an atomic store: safe in a signal handler.
void requestInterrupt(int) { utSetInterruptPending(true); }

}  // namespace

void forwardInterruptsToHost() {
  struct sigaction action = {};
  action.sa_handler = requestInterrupt;
  action.sa_flags = SA_RESETHAND;  // the second Ctrl-C acts as usual
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
}

}  // namespace mexhost
