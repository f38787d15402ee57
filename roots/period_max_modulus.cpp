// periodMaxModulus: the largest root modulus of one period's polynomial.
//
// Reads the period's m = floor(p - 1) + 1 coefficients b from parvec,
// index (k + 1) + periodsBefore * p for k = 0 .. m - 1, builds the row
// [1, -b(1), ..., -b(m)] (highest power first), takes its roots and
// returns the largest modulus, NaN moduli ignored unless all are NaN.
// When p is NaN or negative, m is no count and the slice is empty. The
// caller's frame and site records name the kernel's own source lines.
// Failures: the vector-index check when a one-element parvec is indexed
// by a longer range; the integer and bounds checks on each index; the
// size error for a slice longer than 2147483647; from roots,
// "MATLAB:roots:NonFiniteInput"; from max,
// "Coder:toolbox:eml_min_or_max_varDimZero" when the slice is empty.
#include "roots/period_max_modulus.h"

#include "eigenvalues/qz/eig.h"
#include "eigenvalues/qz/eml_warning.h"
#include "eigenvalues/qz/qz.h"
#include "roots/max_ignoring_nan.h"
#include "roots/roots.h"
#include "runtime/checks/checks.h"
#include "runtime/errors/errors.h"
#include "runtime/errors/identified_errors.h"
#include "runtime/math/scalar_math.h"

namespace {

// The slice length m as an extent. NaN or negative m (p NaN or below 0)
// gives an empty slice, so nothing is read and no extent is negative; a
// finite m beyond the 32-bit range cannot be an extent at all.
int32_T sliceLength(const CallFrame* frame, real_T m, const ErrorSiteInfo* growth) {
  if (!(m >= 0.0) || muDoubleScalarIsInf(m)) return 0;
  checkExtent(m, *growth, frame);
  return static_cast<int32_T>(m);
}

}  // namespace

PeriodTables periodTables(const SiteWordsTable& kernel) {
  return PeriodTables{{&kernel, &kRootsWords, &kMaxIgnoringNanWords, &kEigWords,
                       &kEmlWarningWords, &kZggevWords, &kZggbalWords, &kZhgeqzWords,
                       &kLoopOverflowWords}};
}

CallWords periodCallWords(const PeriodTables& tables, const emxDynArray_real_T* parvec,
                          real_T p) {
  return CallWords{moduleWords(tables.tables),
                   {{"numel(parvec)", real_T(parvec->size[0])}, {"p", p}}};
}

void createPeriodWork(const CallFrame* frame, const PeriodSites& sites,
                      const ErrorSiteInfo& sliceCreation, const ErrorSiteInfo& creation,
                      PeriodWork& work) {
  emxInit_real_T(frame, &work.coefvec, 2, &sliceCreation, true);
  emxInit_real_T(frame, &work.polyvec, 2, &creation, true);
  emxInit_creal_T(frame, &work.rts, 1, &creation, true);
  emxInit_real_T(frame, &work.modvec, 1, &creation, true);
  const CallFrame callFrame = nestedFrame(frame, sites.call);
  createRootsWork(&callFrame, work.roots);
}

void releasePeriodWork(PeriodWork& work) {
  releaseRootsWork(work.roots);
  emxFree_real_T(&work.modvec);
  emxFree_creal_T(&work.rts);
  emxFree_real_T(&work.polyvec);
  emxFree_real_T(&work.coefvec);
}

real_T periodMaxModulus(const CallFrame* frame, const PeriodSites& sites,
                        const emxDynArray_real_T* parvec, real_T p, real_T periodsBefore,
                        PeriodWork& work) {
  const int32_T n = parvec->size[0];
  const int32_T m = sliceLength(frame, muDoubleScalarFloor(p - 1.0) + 1.0, sites.sliceGrowth);
  emlrtVectorVectorIndexCheckR2012b(n, 1, 1, m, sites.sliceShape, frame);
  resize2D(frame, work.coefvec, 1, m, sites.sliceGrowth);
  for (int32_T k = 0; k < m; ++k) {
    const real_T position = (real_T(k) + 1.0) + periodsBefore * p;
    const int32_T index =
        checkBounds(checkInteger(position, *sites.indexValue, frame), n, *sites.indexBounds, frame);
    work.coefvec->data[k] = parvec->data[index - 1];
  }

  // m + 1 cannot overflow: coefvec could not have grown past 2^30.
  resize2D(frame, work.polyvec, 1, m + 1, sites.polynomialGrowth);
  work.polyvec->data[0] = 1.0;
  for (int32_T k = 0; k < m; ++k) work.polyvec->data[k + 1] = -work.coefvec->data[k];

  const CallFrame callFrame = nestedFrame(frame, sites.call);
  roots(&callFrame, work.polyvec, work.rts, work.roots);
  const int32_T rootCount = work.rts->size[0];
  resize1D(frame, work.modvec, rootCount, sites.modulusGrowth);
  for (int32_T k = 0; k < rootCount; ++k) {
    work.modvec->data[k] = muDoubleScalarHypot(work.rts->data[k].re, work.rts->data[k].im);
  }
  return max(&callFrame, work.modvec);
}
