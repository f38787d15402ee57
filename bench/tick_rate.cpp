/*
 * Divides the counter's advance across a busy wait by the steady clock's elapsed time.
 */
#include "tick_rate.h"

#include <x86intrin.h>

#include <chrono>

double ticksPerNanosecond() {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  const unsigned long long first = __rdtsc();
  while (Clock::now() - start < std::chrono::milliseconds(100)) {
  }
  const unsigned long long last = __rdtsc();
  // The elapsed time is measured anew, since the wait can overrun 100 ms.
  const double nanoseconds = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
  return double(last - first) / nanoseconds;
}
