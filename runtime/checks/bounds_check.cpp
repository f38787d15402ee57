// The bounds check's slow path: raises EMLRT:runTime:IndexOutOfBounds with
// the array's name, the index and the valid range, once the inline
// comparison of checks.h has failed.
#include "runtime/checks/checks.h"
#include "runtime/errors/errors.h"

int32_T emlrtDynamicBoundsCheckR2012b(int32_T index, int32_T low, int32_T high,
                                      const BoundsSiteInfo* site, const CallFrame* frame) {
  if (index >= low && index <= high) return index;
  RuntimeError error = makeError(CheckKind::Bounds, "EMLRT:runTime:IndexOutOfBounds");
  setErrorSite(error, site);
  error.arrayName = site->aName;
  error.index = index;
  error.lowBound = low;
  error.highBound = high;
  raiseRuntimeError(frame, error);
}
