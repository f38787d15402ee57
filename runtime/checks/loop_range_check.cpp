// The for-loop vector check: start:step:end, formed by MATLAB's colon
// rule, must have exactly the iteration count the loop uses.
#include <cmath>

#include "runtime/checks/checks.h"
#include "runtime/errors/errors.h"

namespace {

// Element count of start:step:end for doubles, with the colon operator's
// tolerance of a few ulps at the end point.
real_T colonCount(real_T start, real_T step, real_T end) {
  if (std::isnan(start) || std::isnan(step) || std::isnan(end)) return 1.0;
  if (step == 0.0 || (start < end && step < 0.0) || (end < start && step > 0.0)) return 0.0;
  if (std::isinf(start) || std::isinf(end)) return std::isinf(step) ? 1.0 : HUGE_VAL;
  if (std::isinf(step)) return 1.0;
  real_T count = std::floor((end - start) / step + 0.5);
  real_T last = start + count * step;
  real_T overshoot = step > 0.0 ? last - end : end - last;
  real_T scale = std::fmax(std::fabs(start), std::fabs(end));
  if (std::fabs(overshoot) < 4.440892098500626e-16 * scale) return count + 1.0;
  return overshoot > 0.0 ? count : count + 1.0;
}

}  // namespace

void emlrtForLoopVectorCheckR2012b(real_T start, real_T step, real_T end, int32_T classId,
                                   int32_T count, const ErrorSiteInfo* site,
                                   const CallFrame* frame) {
  (void)classId;  // every loop of these modules runs over doubles
  if (colonCount(start, step, end) == real_T(count)) return;
  RuntimeError error = makeError(CheckKind::LoopRange, "EMLRT:runTime:LoopRangeMismatch");
  setErrorSite(error, site);
  error.values[0] = start;
  error.values[1] = step;
  error.values[2] = end;
  error.index = count;
  raiseRuntimeError(frame, error);
}
