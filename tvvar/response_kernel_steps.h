// The steps the two response kernels take alike, around the one thing in
// which they differ: where date t's coefficients are read. Each kernel
// passes the records of its own call sites, so a failing check names the
// kernel's lines.
#pragma once

#include "runtime/storage/dyn_array.h"
#include "runtime/errors/site_words.h"
#include "tvvar/coefficient_layout.h"

struct ResponseCallSites {
  const CallSiteInfo* layout;   // the call of readCoefficientLayout
  const CallSiteInfo* horizon;  // of readHorizon
  const CallSiteInfo* impact;   // of readImpact
  const CallSiteInfo* size;     // of sizeResponses
};

// The call's values a response sentence quotes, for a kernel's CallWords:
// those of the layout, then H. Fills values[0..4]; returns 5.
int responseCallValues(const emxDynArray_real_T* A, real_T p, real_T H, CallValue* values);

struct ResponseArguments {
  CoefficientLayout layout;
  int32_T horizon;
};

// A and p read by readCoefficientLayout, then H by readHorizon.
ResponseArguments readResponseArguments(const CallFrame* frame, const ResponseCallSites& sites,
                                        const emxDynArray_real_T* A, real_T p, real_T H);

// Where the dates' coefficients lie: date 1's step 1 at `firstStep`, each
// date `dateStride` elements after the one before, each step `stepStride`
// after the step before.
struct ResponsePath {
  int32_T T;
  const real_T* firstStep;
  int64_t dateStride;
  int64_t stepStride;
};

// Reads S for the path's T dates, gives Phi its shape and fills it.
void respondAtEveryDate(const CallFrame* frame, const ResponseCallSites& sites,
                        const ResponseArguments& arguments, const ResponsePath& path,
                        const emxDynArray_real_T* S, emxDynArray_real_T* Phi);
