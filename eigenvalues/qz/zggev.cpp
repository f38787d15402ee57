// eml_matlab_zggev: generalized eigenvalues of the pair (A, I).
//
// Works on a copy H of A (N x N, N >= 1): scales H when its largest
// modulus lies outside [2^-459, 2^459], isolates eigenvalues by
// permutations, reduces the active block to Hessenberg form and runs the
// QZ iteration, then scales alpha back (beta stays exactly 1). A matrix
// with an Inf or NaN entry gives alpha = beta = NaN + 0i throughout with
// info = 0. Results: alpha, beta (N each) and info from the iteration
// (non-zero when it gave up; nothing is scaled back then). Ends the call
// only when a work array cannot be grown.
#include <initializer_list>
#include <limits>

#include "eigenvalues/qz/eig.h"
#include "eigenvalues/qz/qz.h"
#include "runtime/math/scalar_math.h"
#include "runtime/errors/site_records.h"
#include "runtime/errors/site_words.h"
#include "runtime/errors/toolbox_paths.h"

namespace {

constexpr real_T kSmallestUnscaled = 0x1p-459;  // 6.717876107567089e-139
constexpr real_T kLargestUnscaled = 0x1p459;    // 1.488565707357403e138

constexpr SiteSource kZggevSource{"eml_matlab_zggev", MATLAB_LAPACK_FILE("eml_matlab_zggev")};

constexpr CallSiteInfo kBalanceCall = kZggevSource.call(41);
constexpr CallSiteInfo kIterationCall = kZggevSource.call(48);
constexpr ErrorSiteInfo kWorkArray = kZggevSource.error(1, 35);

// Every decision the driver takes on the largest modulus of H is known
// without forming one modulus when H is finite and its largest component m
// lies in [2^-458, 2^458]: the largest modulus is at least m and at most
// sqrt(2) m, so it lies in [2^-459, 2^459], where H is used as it is and
// the norm's value is not needed.
bool normNeedsNoScaling(const emxDynArray_creal_T* H) {
  real_T largest = 0.0;
  const int32_T count = numel(H);
  for (int32_T k = 0; k < count; ++k) {
    for (real_T part : {H->data[k].re, H->data[k].im}) {
      const real_T size = muDoubleScalarAbs(part);
      if (size <= largest) continue;
      if (muDoubleScalarIsInf(size) || muDoubleScalarIsNaN(size)) return false;
      largest = size;
    }
  }
  return largest >= 0x1p-458 && largest <= 0x1p458;
}

void fillNaN(const CallFrame* frame, emxDynArray_creal_T* x, int32_T n) {
  resize1D(frame, x, n, &kWorkArray);
  const creal_T nan = {std::numeric_limits<real_T>::quiet_NaN(), 0.0};
  for (int32_T k = 0; k < n; ++k) x->data[k] = nan;
}

constexpr SiteWords kZggevSentences[] = {
    {&kWorkArray, kAllocatesOnly},
};

}  // namespace

constexpr SiteWordsTable kZggevWords = wordsTable(kZggevSentences);

void createZggevWork(const CallFrame* frame, EigWork& work) {
  emxInit_creal_T(frame, &work.H, 2, &kWorkArray, true);
  emxInit_int32_T(frame, &work.rscale, 1, &kWorkArray, true);
  const CallFrame iterationFrame = nestedFrame(frame, &kIterationCall);
  createQzWork(&iterationFrame, work.qz);
}

void releaseZggevWork(EigWork& work) {
  releaseQzWork(work.qz);
  emxFree_int32_T(&work.rscale);
  emxFree_creal_T(&work.H);
}

void eml_matlab_zggev(const CallFrame* frame, const emxDynArray_creal_T* A,
                      emxDynArray_creal_T* alpha, emxDynArray_creal_T* beta, int32_T* info,
                      EigWork& work) {
  const int32_T n = A->size[0];
  emxDynArray_creal_T* H = work.H;
  resize2D(frame, H, n, n, &kWorkArray);
  for (int32_T k = 0; k < n * n; ++k) H->data[k] = A->data[k];

  *info = 0;
  bool ilascl = false;
  real_T anrm = 0.0;
  real_T anrmto = 0.0;
  if (!normNeedsNoScaling(H)) {
    anrm = eml_matlab_zlangeM(H);
    if (muDoubleScalarIsInf(anrm) || muDoubleScalarIsNaN(anrm)) {
      fillNaN(frame, alpha, n);
      fillNaN(frame, beta, n);
      return;
    }
    anrmto = anrm;
    if (anrm > 0.0 && anrm < kSmallestUnscaled) {
      anrmto = kSmallestUnscaled;
      ilascl = true;
    } else if (anrm > kLargestUnscaled) {
      anrmto = kLargestUnscaled;
      ilascl = true;
    }
    if (ilascl) eml_matlab_zlascl(anrm, anrmto, H);
  }

  int32_T ilo = 0;
  int32_T ihi = 0;
  const CallFrame balanceFrame = nestedFrame(frame, &kBalanceCall);
  eml_matlab_zggbal(&balanceFrame, H, &ilo, &ihi, work.rscale);
  if (n > 1 && ihi >= ilo + 2) eml_matlab_zgghrd(ilo, ihi, H);
  const CallFrame iterationFrame = nestedFrame(frame, &kIterationCall);
  eml_matlab_zhgeqz(&iterationFrame, H, ilo, ihi, alpha, beta, info, work.qz);
  if (*info == 0 && ilascl) eml_matlab_zlascl(anrmto, anrm, alpha);
}
