// The largest eigenvalue modulus of one period's companion matrix after
// another, as the stability kernels walk their periods: one work array for
// every period, the finite check first, and one warning per call for the
// periods whose eigenvalue iteration did not converge.
#pragma once

#include "runtime/storage/dyn_array.h"
#include "runtime/errors/site_words.h"
#include "tvvar/coefficient_layout.h"

struct PeriodModuli {
  const emxDynArray_real_T* A;
  CoefficientLayout layout;
  emxDynArray_real_T* work;  // companionWorkLength(n, p) doubles
  bool warned;               // the non-convergence warning of this call is out
};

// Creates the work array, registered in the scope open at `frame`; it
// grows only when there is a period. Ends the call with
// "EMLRT:runTime:SizeOverflow" when one period's work passes 2147483647
// doubles.
void openPeriodModuli(const CallFrame* frame, const emxDynArray_real_T* A,
                      const CoefficientLayout& layout, PeriodModuli& moduli);
void closePeriodModuli(PeriodModuli& moduli);

// Period t's largest eigenvalue modulus (t from 0), Inf when it lies
// beyond the largest double; NaN when the iteration did not converge, with the warning "tvvar:NoConvergence" the first time
// in the call. Ends the call with "tvvar:NonFiniteInput" for an Inf or NaN
// coefficient of the period.
real_T periodModulus(const CallFrame* frame, PeriodModuli& moduli, int32_T t);

// What its failing sites tell the caller.
extern const SiteWordsTable kPeriodModulusWords;
