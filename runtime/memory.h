// Storage for dynamic arrays comes from the host's allocator, so that an
// output's storage can be handed to the host without copying; during a
// gateway call, blocks of at most kLargestArenaBlock bytes come from the
// call's arena instead (runtime/call_arena.h).
#pragma once

#include <cstddef>

#include "runtime/call_frame.h"

void* emlrtMallocMex(size_t bytes);
void* emlrtCallocMex(size_t count, size_t elementSize);
void emlrtFreeMex(void* storage);

struct CallArena;

// emlrtCallocMex with the arena given: small blocks from `arena`, the
// rest, and everything when `arena` is null, from the host.
void* callocFrom(CallArena* arena, size_t count, size_t elementSize);

// a * b for element counts; ends the call with the size error at `site`
// when the product is negative or above 2147483647.
int32_T emlrtSizeMulR2012b(int32_T a, int32_T b, const ErrorSiteInfo* site,
                           const CallFrame* frame);

// Ends the call with the out-of-memory error at `site`.
[[noreturn]] void emlrtHeapAllocationErrorR2012b(const ErrorSiteInfo* site,
                                                 const CallFrame* frame);
