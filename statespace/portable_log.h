// The natural logarithm in a fixed sequence of IEEE operations, so that a
// log-likelihood has the same bits on every platform: C libraries round
// log differently. Within a few units in the last place.
#pragma once

#include "runtime/types.h"

// log(x) for a finite x > 0.
real_T portableLog(real_T x);
