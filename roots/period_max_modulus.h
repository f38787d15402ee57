// The largest root modulus of one period's lag polynomial, shared by the
// two root-modulus kernels, which differ only in their site records.
#pragma once

#include "roots/roots.h"
#include "runtime/storage/dyn_array.h"
#include "runtime/errors/site_words.h"

// The sites of one kernel's per-period computation.
struct PeriodSites {
  const CallSiteInfo* call;           // the frame of the roots and max calls
  const SizeSiteInfo* sliceShape;     // indexing parvec with a 1 x m range
  const ValueSiteInfo* indexValue;    // each index must be a whole number
  const BoundsSiteInfo* indexBounds;  // ... within parvec
  const ErrorSiteInfo* sliceGrowth;   // coefvec
  const ErrorSiteInfo* polynomialGrowth;
  const ErrorSiteInfo* modulusGrowth;
};

// The sentences of the slice checks, which both kernels word alike.
inline constexpr const char* kFractionalSliceStart =
    "p = {p} must be a whole number: a period's coefficients would start at the fractional "
    "position {value} of parvec.";
inline constexpr const char* kSliceBeyondParvec =
    "parvec has {numel(parvec)} element, too few for a period of p = {p} coefficients.";

// Work arrays reused from period to period: the kernel's own, then those
// of roots.
struct PeriodWork {
  emxDynArray_real_T* coefvec;
  emxDynArray_real_T* polyvec;
  emxDynArray_creal_T* rts;
  emxDynArray_real_T* modvec;
  RootsWork roots;
};

// Creates the work arrays, registered in the scope open at `frame`:
// coefvec at `sliceCreation`, the kernel's other arrays at `creation`,
// then work.roots in the frame that roots is called with.
void createPeriodWork(const CallFrame* frame, const PeriodSites& sites,
                      const ErrorSiteInfo& sliceCreation, const ErrorSiteInfo& creation,
                      PeriodWork& work);
void releasePeriodWork(PeriodWork& work);

// The period whose slice starts after `periodsBefore` periods of p
// coefficients: max |z| over the roots of
// z^m - b(1) z^(m-1) - ... - b(m), with m = floor(p - 1) + 1 and b the
// slice parvec((periodsBefore * p) + (1 : m)).
real_T periodMaxModulus(const CallFrame* frame, const PeriodSites& sites,
                        const emxDynArray_real_T* parvec, real_T p, real_T periodsBefore,
                        PeriodWork& work);

// The sentence tables of a root-modulus module: the kernel's own, then
// those of the routines a period calls.
struct PeriodTables {
  const SiteWordsTable* tables[9];
};
PeriodTables periodTables(const SiteWordsTable& kernel);

// The words of one kernel call: `tables` with the call's values
// numel(parvec) and p.
CallWords periodCallWords(const PeriodTables& tables, const emxDynArray_real_T* parvec,
                          real_T p);
