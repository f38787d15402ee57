// libut of the standalone host: the interrupt state that a user's Ctrl-C
// sets under MATLAB, and the test hook that raises it at the nth poll.
#include <atomic>

#include "mexhost.h"

namespace {

std::atomic<bool> pending{false};
std::atomic<int64_t> pollCount{0};
std::atomic<int64_t> interruptAtPoll{0};  // pollCount value that interrupts; 0 = off

}  // namespace

extern "C" {

bool utIsInterruptPending(void) {
  const int64_t poll = ++pollCount;
  int64_t armed = poll;
  if (interruptAtPoll.compare_exchange_strong(armed, 0)) return true;
  return pending;
}

bool utSetInterruptPending(bool value) { return pending.exchange(value); }

void mexhostInterruptAtPoll(int64_t n) { interruptAtPoll = n == 0 ? 0 : pollCount + n; }

int64_t mexhostPollCount(void) { return pollCount; }

void mexhostResetInterrupts(void) {
  pending = false;
  pollCount = 0;
  interruptAtPoll = 0;
}

}  // extern "C"
