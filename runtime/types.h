// Element types shared by the kernels, the gateway and native callers.
#pragma once

#include <cstdint>

typedef double real_T;
typedef int32_t int32_T;
typedef uint32_t uint32_T;
typedef uint8_t uint8_T;
typedef bool boolean_T;

// Complex double: real part first, imaginary part second.
struct creal_T {
  real_T re;
  real_T im;
};
