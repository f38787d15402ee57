// The scratch of the state-space steps, inside PathWork::scratch.
#pragma once

#include <cstdint>

#include "runtime/types.h"

// Doubles of scratch: the filter's 3 n + 3 k n + 2 n^2 for one date's
// observed rows, or the backward factors' 3 k^2 + k, whichever is more.
int64_t scratchLength(int32_T n, int32_T k);
