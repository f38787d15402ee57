// The scalar math functions the kernels use, from the C library, so that
// results do not depend on the host.
#pragma once

#include <cmath>

#include "runtime/types.h"

inline real_T muDoubleScalarAbs(real_T x) { return std::fabs(x); }
inline real_T muDoubleScalarFloor(real_T x) { return std::floor(x); }
inline real_T muDoubleScalarSqrt(real_T x) { return std::sqrt(x); }
inline real_T muDoubleScalarHypot(real_T x, real_T y) { return std::hypot(x, y); }
inline boolean_T muDoubleScalarIsNaN(real_T x) { return std::isnan(x); }
inline boolean_T muDoubleScalarIsInf(real_T x) { return std::isinf(x); }
