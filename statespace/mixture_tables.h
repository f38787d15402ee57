// The normal mixtures that stand for the log chi-square(1) error of
// log(e^2) = h + log(chi^2_1): component j has weight q_j, mean m_j and
// variance v2_j, the means already those of log chi-square(1) (the table
// of 7 is published for log(chi^2_1) + 1.2704; its means here have 1.2704
// subtracted).
#pragma once

#include "runtime/types.h"

struct MixtureTable {
  int32_T components;
  const real_T* q;   // weights, summing to 1 within the table's rounding
  const real_T* m;   // means
  const real_T* v2;  // variances
};

// The 10-component mixture (the default) and the 7-component one.
extern const MixtureTable kTenComponentMixture;
extern const MixtureTable kSevenComponentMixture;

// The table of `components` components, or null when there is none.
const MixtureTable* mixtureTable(real_T components);
