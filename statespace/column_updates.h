// target[i] -= column_0[i] f_0, then column_1[i] f_1, ... for i in
// [first, rows) (or += for addColumns): the update every solve and product
// of the state-space steps is made of. Four columns go at a time, so that
// each target element is loaded and stored once per four; each element
// still takes its terms one after another in the order of s, so the bits
// are those of one column at a time.
#pragma once

#include <cstdint>

#include "runtime/types.h"

namespace column_updates {

template <bool subtract>
inline real_T combine(real_T value, real_T term) {
  return subtract ? value - term : value + term;
}

template <bool subtract>
inline void update(real_T* target, int32_T first, int32_T rows, const real_T* columns,
                   int64_t columnStride, const real_T* factors, int64_t factorStride,
                   int32_T count) {
  int32_T s = 0;
  for (; s + 3 < count; s += 4) {
    const real_T* a = columns + columnStride * s;
    const real_T* b = a + columnStride;
    const real_T* c = b + columnStride;
    const real_T* d = c + columnStride;
    const real_T fa = factors[factorStride * s];
    const real_T fb = factors[factorStride * (s + 1)];
    const real_T fc = factors[factorStride * (s + 2)];
    const real_T fd = factors[factorStride * (s + 3)];
    for (int32_T i = first; i < rows; ++i) {
      real_T value = combine<subtract>(target[i], a[i] * fa);
      value = combine<subtract>(value, b[i] * fb);
      value = combine<subtract>(value, c[i] * fc);
      target[i] = combine<subtract>(value, d[i] * fd);
    }
  }
  for (; s < count; ++s) {
    const real_T* a = columns + columnStride * s;
    const real_T fa = factors[factorStride * s];
    for (int32_T i = first; i < rows; ++i) target[i] = combine<subtract>(target[i], a[i] * fa);
  }
}

}  // namespace column_updates

// Column s starts at columns + s * columnStride, its factor is
// factors[s * factorStride], for s = 0 .. count - 1.
inline void subtractColumns(real_T* target, int32_T first, int32_T rows, const real_T* columns,
                            int64_t columnStride, const real_T* factors, int64_t factorStride,
                            int32_T count) {
  column_updates::update<true>(target, first, rows, columns, columnStride, factors,
                               factorStride, count);
}

inline void addColumns(real_T* target, int32_T first, int32_T rows, const real_T* columns,
                       int64_t columnStride, const real_T* factors, int64_t factorStride,
                       int32_T count) {
  column_updates::update<false>(target, first, rows, columns, columnStride, factors,
                                factorStride, count);
}
