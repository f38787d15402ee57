// vendrikn: one simulated forecast path, with the weights of every step
// kept up to lag T, the length of `ystar`, instead of lag ne.
//
// Arguments and result as vendrik (forecast/vendrik.h). The shock term of
// step s pairs the weights psi_0 .. psi_(T-s) with eplus(s .. ne), so every
// step fails its size check unless `eplus` has exactly T values; with
// ne = T the path equals vendrik's bit for bit. Failures end the call with
// a RuntimeError.
#pragma once

#include "runtime/storage/dyn_array.h"
#include "runtime/export.h"

extern "C" RT_EXPORT void vendrikn(const CallFrame* frame, const emxDynArray_real_T* postphi,
                                   const emxDynArray_real_T* postfhi,
                                   const emxDynArray_real_T* eplus, real_T horizon,
                                   const emxDynArray_real_T* ystar,
                                   emxDynArray_real_T* forecasts);
