// How much more memory the process can obtain: the machine's physical
// memory and swap, or the process's address-space limit, whichever is
// smaller, less what the process holds already. Growth refuses a block
// beyond it before touching any page, so that a call too large for the
// machine ends with an error instead of the process being killed.
#pragma once

#include <cstdint>

uint64_t memoryProcessCanObtain();
