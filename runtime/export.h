// Marks a symbol as part of a module's public surface. Everything else is
// compiled with hidden visibility; each module's linker script then keeps
// exactly the names that module lists. On Windows the module's definition
// file lists its exports instead, and a mark in the code would export the
// name from every module that links it, listed or not.
#pragma once

#if defined(_WIN32)
#define RT_EXPORT
#else
#define RT_EXPORT __attribute__((visibility("default")))
#endif
