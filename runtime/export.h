// Marks a symbol as part of a module's public surface. Everything else is
// compiled with hidden visibility; each module's linker script then keeps
// exactly the names that module lists.
#pragma once

#if defined(_WIN32)
#define RT_EXPORT __declspec(dllexport)
#else
#define RT_EXPORT __attribute__((visibility("default")))
#endif
