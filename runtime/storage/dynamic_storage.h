// Storage for dynamic arrays. During a gateway call, blocks of at most
// kLargestArenaBlock bytes come from the call's arena (runtime/storage/call_arena.h),
// larger work blocks from lazily zeroed memory that the host never sees, and
// the elements of the call's results from the host's allocator, so that
// their storage can be handed to the host without copying. Outside a call
// everything comes from the host.
#pragma once

#include <cstddef>

#include "runtime/errors/call_frame.h"

void* emlrtMallocMex(size_t bytes);
void* emlrtCallocMex(size_t count, size_t elementSize);
void emlrtFreeMex(void* storage);

struct CallArena;

// emlrtCallocMex with the arena given: small blocks from `arena`, the
// rest, and everything when `arena` is null, from the host.
void* callocFrom(CallArena* arena, size_t count, size_t elementSize);

// Fresh storage of `capacity` elements for growth of `record`, of which
// the first `numel` are in use; they read as zero, and storage the host
// never takes reads as zero throughout. A result of a gateway call (see
// arenaHandOver) gets the host's storage with only its elements cleared,
// the rest untouched. Ends the call with the out-of-memory error at
// `site`, naming the array `name` (may be null), when the call's storage
// would pass what the process can still obtain: its address space by the
// capacities of its blocks, and the host's copies of its results made
// while those blocks are alive; the memory it may write by the elements in
// use. Null when the host has no memory.
void* growthStorage(const CallFrame* frame, const ErrorSiteInfo* site, const char* name,
                    const void* record, size_t capacity, size_t numel, size_t elementSize);

// Ends the call with the out-of-memory error when the copies the host
// makes of the call's `resultCount` results, once it returns, would pass
// what the process can obtain now. Called after the call's work arrays
// are released, before the results are handed over.
void admitHandOver(const CallFrame* frame, int resultCount);

// a * b for element counts; ends the call with the size error at `site`
// when the product is negative or above 2147483647.
int32_T emlrtSizeMulR2012b(int32_T a, int32_T b, const ErrorSiteInfo* site,
                           const CallFrame* frame);

// Ends the call with the out-of-memory error at `site`.
[[noreturn]] void emlrtHeapAllocationErrorR2012b(const ErrorSiteInfo* site,
                                                 const CallFrame* frame);
