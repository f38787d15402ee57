// The time-stamp counter's rate, for figures in cycles.
#pragma once

// Time-stamp-counter ticks per nanosecond, over 100 ms of the steady clock.
double ticksPerNanosecond();
