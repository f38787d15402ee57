// Indexing a vector with a vector gives the indexed vector's orientation,
// except when the indexed array has one element: MATLAB then gives the
// result the index vector's shape. The code assumes the first rule, so the
// check fails whenever the second applies to a non-1-by-1 index.
#include "runtime/checks/checks.h"
#include "runtime/errors/errors.h"

void emlrtVectorVectorIndexCheckR2012b(int32_T arrayRows, int32_T arrayColumns,
                                       int32_T indexRows, int32_T indexColumns,
                                       const SizeSiteInfo* site, const CallFrame* frame) {
  bool singleElement = arrayRows == 1 && arrayColumns == 1;
  bool scalarIndex = indexRows == 1 && indexColumns == 1;
  if (!singleElement || scalarIndex) return;
  RuntimeError error = makeError(CheckKind::VectorIndex, "EMLRT:runTime:SizeMismatch");
  setErrorSite(error, site);
  const int32_T arrayExtents[2] = {arrayRows, arrayColumns};
  const int32_T indexExtents[2] = {indexRows, indexColumns};
  setExtents(error, arrayExtents, 2, indexExtents, 2);
  raiseRuntimeError(frame, error);
}
