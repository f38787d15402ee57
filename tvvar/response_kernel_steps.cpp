// readResponseArguments, respondAtEveryDate: the prologue and the body the
// response kernels share.
#include "tvvar/response_kernel_steps.h"

#include "tvvar/response_recursion.h"
#include "tvvar/response_shape.h"

int responseCallValues(const emxDynArray_real_T* A, real_T p, real_T H, CallValue* values) {
  int named = layoutCallValues(A, p, values);
  // layoutCallValues returns how many entries it filled, which is also the index of the next free
  // one.
  values[named++] = {"H", H};
  return named;
}

ResponseArguments readResponseArguments(const CallFrame* frame, const ResponseCallSites& sites,
                                        const emxDynArray_real_T* A, real_T p, real_T H) {
  // The layout goes first, so a call with both a bad A or p and a bad H reports A or p.
  const CallFrame layoutFrame = nestedFrame(frame, sites.layout);
  const CoefficientLayout layout = readCoefficientLayout(&layoutFrame, A, p);
  const CallFrame horizonFrame = nestedFrame(frame, sites.horizon);
  return {layout, readHorizon(&horizonFrame, H)};
}

void respondAtEveryDate(const CallFrame* frame, const ResponseCallSites& sites,
                        const ResponseArguments& arguments, const ResponsePath& path,
                        const emxDynArray_real_T* S, emxDynArray_real_T* Phi) {
  const int32_T n = arguments.layout.n;
  // S is checked before Phi is resized, so a misshapen S ends the call with Phi's extents
  // unchanged.
  const CallFrame impactFrame = nestedFrame(frame, sites.impact);
  const ImpactMatrices impact = readImpact(&impactFrame, S, n, path.T);
  const CallFrame sizeFrame = nestedFrame(frame, sites.size);
  sizeResponses(&sizeFrame, Phi, n, arguments.horizon, path.T);
  // Filled by position: the two neighbouring strides share a type, so swapping them would still
  // compile.
  const DatedResponses dates{n,           arguments.layout.p, arguments.horizon,
                             path.T,      path.firstStep,     path.dateStride,
                             path.stepStride, impact.first,   impact.stride};
  // Phi->data is read after sizing, which may replace the storage. With n = 3 and H = 12, each
  // date fills 9 * 13 = 117 elements.
  propagateDatedResponses(frame, dates, Phi->data);
}
