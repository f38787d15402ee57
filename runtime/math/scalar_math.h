// The scalar math functions the kernels use: fabs, floor and sqrt from the
// C library (IEEE makes them exact or correctly rounded everywhere), hypot
// the project's own, correctly rounded, since C libraries round it
// differently from platform to platform.
#pragma once

#include <cmath>

#include "runtime/math/correctly_rounded_hypot.h"
#include "runtime/types.h"

inline real_T muDoubleScalarAbs(real_T x) { return std::fabs(x); }
inline real_T muDoubleScalarFloor(real_T x) { return std::floor(x); }
inline real_T muDoubleScalarSqrt(real_T x) { return std::sqrt(x); }
inline real_T muDoubleScalarHypot(real_T x, real_T y) { return correctly_rounded_hypot(x, y); }
inline boolean_T muDoubleScalarIsNaN(real_T x) { return std::isnan(x); }
inline boolean_T muDoubleScalarIsInf(real_T x) { return std::isinf(x); }
