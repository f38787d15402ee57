// Whether a block that malloc has just returned reads as zero without
// being cleared: the GNU C library serves large requests with fresh
// anonymous mappings, whose pages read as zero until written, and marks
// such a block in the two words before it (its own calloc skips clearing
// these blocks the same way).
#pragma once

#include <cstddef>

// True only when every condition of that holds for `storage`, a block of
// `bytes` (from the host's allocator, which may hand out malloc's blocks):
// malloc is the C library's own, not an allocator preloaded in front of
// it; the block sits where a mapped block begins, one chunk header past a
// page boundary, so the header read is in the block's own page; the
// header marks it mapped, with no alignment gap, and as large as the
// block; and its first and last words read as zero (no perturbation byte
// and no write by the host). False on any other C library: the caller
// clears the block then.
bool readsAsFreshMapping(const void* storage, size_t bytes);
