// eig: eigenvalues of a square complex matrix.
//
// e(k) = alpha(k) / beta(k) for the pairs the generalized driver returns
// for (A, I), in the order of the diagonal of the final triangular form.
// When the QZ iteration gives up, the eigenvalues it did not find are NaN
// and the warning "MATLAB:eig:NoConvergence" is issued once; the call goes
// on. Argument: A, N x N with N >= 1, not modified. Result: e (N). Ends
// the call only when a work array cannot be allocated.
#include "eigenvalues/qz/eig.h"

#include "eigenvalues/qz/eml_warning.h"
#include "runtime/storage/heap_reference_stack.h"
#include "runtime/errors/identified_errors.h"
#include "runtime/errors/site_records.h"
#include "runtime/errors/site_words.h"
#include "runtime/errors/toolbox_paths.h"

namespace {


constexpr SiteSource kEigSource{"eig", EIG_FILE};
constexpr SiteSource kXgeevSource{"eml_xgeev", LAPACK_FILE("eml_xgeev")};

constexpr CallSiteInfo kXgeevCall = kEigSource.call(62);
constexpr CallSiteInfo kLapackXgeevCall = kXgeevSource.call(10);
constexpr CallSiteInfo kZggevCall =
    SiteSource{"eml_lapack_xgeev", LAPACK_FILE("eml_lapack_xgeev")}.call(23);
constexpr CallSiteInfo kDivisionCall = kEigSource.call(80);
constexpr CallSiteInfo kWarningCall = kEigSource.call(71);

constexpr ErrorSiteInfo kPairArrays = kXgeevSource.error(1, 34);
constexpr ErrorSiteInfo kResultGrowth = kEigSource.error(1, 1);
constexpr ErrorSiteInfo kDimensionsAgree = SiteSource{"rdivide", RDIVIDE_FILE}.error(13, 15);

constexpr IdentifiedMessage kDimensionsMessage = {"MATLAB:dimagree",
                                                  "Matrix dimensions must agree."};

// The frames the driver's calls run in, from eig's own down to the
// generalized driver's.
struct DriverFrames {
  explicit DriverFrames(const CallFrame* frame)
      : xgeev(nestedFrame(frame, &kXgeevCall)),
        lapack(nestedFrame(&xgeev, &kLapackXgeevCall)),
        zggev(nestedFrame(&lapack, &kZggevCall)) {}
  const CallFrame xgeev;
  const CallFrame lapack;
  const CallFrame zggev;
};

constexpr SiteWords kEigSentences[] = {
    {&kPairArrays, kAllocatesOnly},
    {&kResultGrowth, kAllocatesOnly},
    {&kDimensionsAgree, "The eigenvalue pairs alpha and beta differ in length (internal guard)."},
};

}  // namespace

constexpr SiteWordsTable kEigWords = wordsTable(kEigSentences);
const IdentifiedMessage kNoConvergenceWarning = {
    "MATLAB:eig:NoConvergence",
    "The eigenvalue iteration did not converge; the eigenvalues it did not find are NaN."};

void createEigWork(const CallFrame* frame, EigWork& work) {
  emxInit_creal_T(frame, &work.alpha, 1, &kPairArrays, true);
  emxInit_creal_T(frame, &work.beta, 1, &kPairArrays, true);
  const DriverFrames frames(frame);
  createZggevWork(&frames.zggev, work);
}

void releaseEigWork(EigWork& work) {
  releaseZggevWork(work);
  emxFree_creal_T(&work.beta);
  emxFree_creal_T(&work.alpha);
}

void eig(const CallFrame* frame, const emxDynArray_creal_T* A, emxDynArray_creal_T* e) {
  runWithOwnWork(frame, createEigWork, releaseEigWork,
                 [&](EigWork& work) { eig(frame, A, e, work); });
}

void eig(const CallFrame* frame, const emxDynArray_creal_T* A, emxDynArray_creal_T* e,
         EigWork& work) {
  emxDynArray_creal_T* alpha = work.alpha;
  emxDynArray_creal_T* beta = work.beta;
  const DriverFrames frames(frame);
  int32_T info = 0;
  eml_matlab_zggev(&frames.zggev, A, alpha, beta, &info, work);

  const int32_T n = alpha->size[0];
  if (n != beta->size[0]) {
    const CallFrame divisionFrame = nestedFrame(frame, &kDivisionCall);
    raiseIdentifiedError(&divisionFrame, &kDimensionsAgree, kDimensionsMessage, 0);
  }
  resize1D(frame, e, n, &kResultGrowth);
  for (int32_T k = 0; k < n; ++k) e->data[k] = eml_div(alpha->data[k], beta->data[k]);

  if (info != 0) {
    const CallFrame warningFrame = nestedFrame(frame, &kWarningCall);
    eml_warning(&warningFrame, kNoConvergenceWarning);
  }
}
