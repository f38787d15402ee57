// The integer and non-negative checks on doubles used as counts or indices.
#include <cmath>

#include "runtime/checks/checks.h"
#include "runtime/errors/errors.h"

namespace {

[[noreturn]] void raiseValueError(CheckKind kind, const char* identifier, real_T value,
                                  const ValueSiteInfo* site, const CallFrame* frame) {
  RuntimeError error = makeError(kind, identifier);
  setErrorSite(error, site);
  error.values[0] = value;
  raiseRuntimeError(frame, error);
}

}  // namespace

real_T emlrtIntegerCheckR2012b(real_T value, const ValueSiteInfo* site, const CallFrame* frame) {
  // Whole numbers beyond the 32-bit range pass here; the conversion that
  // follows (toInt32) makes them fail the next bounds or extent check.
  if (std::isfinite(value) && std::floor(value) == value) return value;
  raiseValueError(CheckKind::Integer, "EMLRT:runTime:NonIntegerValue", value, site, frame);
}

real_T emlrtNonNegativeCheckR2012b(real_T value, const ValueSiteInfo* site,
                                   const CallFrame* frame) {
  if (value >= 0.0) return value;
  raiseValueError(CheckKind::NonNegative, "EMLRT:runTime:NegativeValue", value, site, frame);
}
