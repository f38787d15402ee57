// The standalone host's interrupt byte. A user request (or an armed test
// hook) sets it; the break check then asks whether to interrupt. A request
// stays pending after a call answered it, as a host's interrupt does, until
// the caller clears it.
#include <atomic>

#include "host_state.h"

namespace {

volatile uint8_t interruptByte = 0;
std::atomic<int64_t> pollCount{0};
std::atomic<int64_t> interruptAtPoll{0};  // pollCount value that interrupts; 0 = off
std::atomic<bool> requested{false};
std::atomic<bool> counting{false};

void refreshByte() { interruptByte = (requested || counting || interruptAtPoll != 0) ? 1 : 0; }

}  // namespace

extern "C" {

const volatile uint8_t* mexhostInterruptFlag(void) { return &interruptByte; }

bool mexhostTakeInterruptRequest(void) {
  int64_t poll = ++pollCount;
  if (interruptAtPoll != 0 && poll == interruptAtPoll) {
    interruptAtPoll = 0;
    requested = true;
  }
  refreshByte();
  return requested;
}

void mexhostInterruptAtPoll(int64_t n) {
  interruptAtPoll = n == 0 ? 0 : pollCount + n;
  refreshByte();
}

void mexhostCountPolls(bool on) {
  counting = on;
  refreshByte();
}

void mexhostRequestInterrupt(void) {
  requested = true;
  refreshByte();
}

bool mexhostInterruptPending(void) { return requested; }

void mexhostClearInterrupt(void) {
  requested = false;
  refreshByte();
}

int64_t mexhostPollCount(void) { return pollCount; }

void mexhostResetCounters(void) {
  pollCount = 0;
  interruptAtPoll = 0;
  requested = false;
  counting = false;
  refreshByte();
  mexhost::resetAllocationCount();
}

}  // extern "C"
