// Run-time checks. Each platform check returns only when its condition
// holds and otherwise ends the call with a RuntimeError at its site. The
// inline helpers below are the fast paths the generated code uses: one
// comparison, and a call into the run-time library only when it fails.
#pragma once

#include <cmath>

#include "runtime/errors/call_frame.h"
#include "runtime/errors/errors.h"
#include "runtime/types.h"

int32_T emlrtDynamicBoundsCheckR2012b(int32_T index, int32_T low, int32_T high,
                                      const BoundsSiteInfo* site, const CallFrame* frame);
real_T emlrtIntegerCheckR2012b(real_T value, const ValueSiteInfo* site,
                               const CallFrame* frame);
real_T emlrtNonNegativeCheckR2012b(real_T value, const ValueSiteInfo* site,
                                   const CallFrame* frame);
void emlrtForLoopVectorCheckR2012b(real_T start, real_T step, real_T end, int32_T classId,
                                   int32_T count, const ErrorSiteInfo* site,
                                   const CallFrame* frame);
void emlrtVectorVectorIndexCheckR2012b(int32_T arrayRows, int32_T arrayColumns,
                                       int32_T indexRows, int32_T indexColumns,
                                       const SizeSiteInfo* site, const CallFrame* frame);
void emlrtSizeEqCheck1DR2012b(int32_T a, int32_T b, const SizeSiteInfo* site,
                              const CallFrame* frame);
void emlrtSizeEqCheckNDR2012b(const int32_T* a, const int32_T* b, const SizeSiteInfo* site,
                              const CallFrame* frame);
void emlrtDimSizeEqCheckR2012b(int32_T a, int32_T b, const SizeSiteInfo* site,
                               const CallFrame* frame);
void emlrtSubAssignSizeCheckR2012b(const int32_T* regionExtents, int32_T regionCount,
                                   const int32_T* valueExtents, int32_T valueCount,
                                   const SizeSiteInfo* site, const CallFrame* frame);
void emlrtBreakCheckR2012b(const CallFrame* frame);

// Class identifier of double, passed to the for-loop vector check.
constexpr int32_T kDoubleClassId = 6;

// The interrupt byte: non-zero while the host asks running code to call
// emlrtBreakCheckR2012b. Module-global; set at module initialisation.
extern const volatile uint8_T* breakCheckFlag;

// The 32-bit limit: the largest extent, element count and loop count.
constexpr real_T kLargestExtent = 2147483647.0;

// Signed 32-bit conversion of a whole number that passed an integer check.
// Values outside the 32-bit range yield INT32_MIN, which every following
// bounds or extent check rejects, instead of undefined behaviour.
inline int32_T toInt32(real_T value) {
  if (value >= -2147483648.0 && value <= kLargestExtent) return static_cast<int32_T>(value);
  return INT32_MIN;
}

// True when `value` is a whole number inside the signed 32-bit range: the
// fast test of the integer check (floor, converted to int32 and back).
inline bool isInt32Whole(real_T value) {
  return value >= -2147483648.0 && value <= kLargestExtent &&
         static_cast<real_T>(static_cast<int32_T>(std::floor(value))) == value;
}

// Bounds: 1 <= index <= high. Returns the index.
inline int32_T checkBounds(int32_T index, int32_T high, const BoundsSiteInfo& site,
                           const CallFrame* frame) {
  if (!(index >= 1 && index <= high)) {
    emlrtDynamicBoundsCheckR2012b(index, 1, high, &site, frame);
  }
  return index;
}

// Bounds of the `count` indices start, start - 1, ..., start - count + 1,
// checked in that order. When both ends lie within 1..high every single
// check passes, so the two comparisons stand for all of them; otherwise
// each index is checked in turn and the first that fails is reported, as
// the loop of single checks would report it.
inline void checkBoundsDescending(int32_T start, int32_T count, int32_T high,
                                  const BoundsSiteInfo& site, const CallFrame* frame) {
  if (count <= 0) return;
  if (start >= count && start <= high) return;  // start - count + 1 >= 1
  for (int32_T q = 0; q < count; ++q) checkBounds(start - q, high, site, frame);
}

// Integer: the value is a whole number. Returns it as a 32-bit integer.
inline int32_T checkInteger(real_T value, const ValueSiteInfo& site, const CallFrame* frame) {
  if (!isInt32Whole(value)) emlrtIntegerCheckR2012b(value, &site, frame);
  return toInt32(value);
}

// Extent: a whole number that becomes an extent or a count is at most
// kLargestExtent (NaN passes: the checks that read it as a count report
// it). Otherwise ends the call with "EMLRT:runTime:SizeOverflow" at
// `site`; `count`, when given, names the number in the message.
inline void checkExtent(real_T value, const ErrorSiteInfo& site, const CallFrame* frame,
                        const char* count = nullptr) {
  if (!(value > kLargestExtent)) return;
  if (count == nullptr) raiseSizeOverflow(frame, &site);
  raiseSizeOverflow(frame, &site, count, value);
}

// Non-negative: value >= 0 (NaN fails).
inline real_T checkNonNegative(real_T value, const ValueSiteInfo& site,
                               const CallFrame* frame) {
  if (!(value >= 0.0)) emlrtNonNegativeCheckR2012b(value, &site, frame);
  return value;
}

inline void checkSizeEq1D(int32_T a, int32_T b, const SizeSiteInfo& site,
                          const CallFrame* frame) {
  if (a != b) emlrtSizeEqCheck1DR2012b(a, b, &site, frame);
}

inline void checkDimSizeEq(int32_T a, int32_T b, const SizeSiteInfo& site,
                           const CallFrame* frame) {
  if (a != b) emlrtDimSizeEqCheckR2012b(a, b, &site, frame);
}

// N-dimensional size equality; the site's nDims says how many extents.
inline void checkSizeEqND(const int32_T* a, const int32_T* b, const SizeSiteInfo& site,
                          const CallFrame* frame) {
  for (int32_T k = 0; k < site.nDims; ++k) {
    if (a[k] != b[k]) {
      emlrtSizeEqCheckNDR2012b(a, b, &site, frame);
      return;
    }
  }
}

// One byte read; the run-time library is called only when it is set.
// Always inline, in every build: an out-of-line copy compiled in a unit for
// an instruction set of its own (the vector lanes) could be the one the
// linker keeps for every caller.
__attribute__((always_inline)) inline void pollInterrupt(const CallFrame* frame) {
  if (*breakCheckFlag) emlrtBreakCheckR2012b(frame);
}
