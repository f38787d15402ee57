#include "coefficients/premultiply.h"

#include <utility>

#include "runtime/math/blas.h"
#include "runtime/errors/identified_errors.h"
#include "runtime/errors/site_records.h"
#include "runtime/errors/toolbox_paths.h"

namespace {

constexpr SiteSource kMtimesHelperSource{"eml_mtimes_helper", MTIMES_HELPER_FILE};

constexpr CallSiteInfo kDimensionTestCall = kMtimesHelperSource.call(21);
constexpr CallSiteInfo kGemmCall = kMtimesHelperSource.call(68);
constexpr CallSiteInfo kXgemmCall = SiteSource{"eml_xgemm", EML_XGEMM_FILE}.call(54);
constexpr CallSiteInfo kBlasCall = SiteSource{"xgemm", XGEMM_FILE}.call(1);

constexpr ErrorSiteInfo kScalarExpansion = kMtimesHelperSource.error(98, 23);
constexpr ErrorSiteInfo kInnerDimension = kMtimesHelperSource.error(103, 23);

// Both operands are s-by-s companion products, so neither can fail.
constexpr SiteWords kPremultiplySentences[] = {
    {&kScalarExpansion,
     "A companion matrix and the running product differ in size (internal guard)."},
    {&kInnerDimension,
     "A companion matrix and the running product differ in size (internal guard)."},
};

}  // namespace

constexpr SiteWordsTable kPremultiplyWords = wordsTable(kPremultiplySentences);

namespace {
constexpr IdentifiedMessage kScalarExpansionMessage = {
    "Coder:toolbox:mtimes_noDynamicScalarExpansion",
    "Inner matrix dimensions must agree; a variable-size scalar operand is not expanded."};
constexpr IdentifiedMessage kInnerDimensionMessage = {"Coder:MATLAB:innerdim",
                                                      "Inner matrix dimensions must agree."};

bool isScalar(const emxDynArray_real_T* a) { return a->size[0] == 1 && a->size[1] == 1; }

void copyMatrix(const CallFrame* frame, const emxDynArray_real_T* from, emxDynArray_real_T* to,
                const ErrorSiteInfo& growth) {
  resize2D(frame, to, from->size[0], from->size[1], &growth);
  const int32_T count = from->size[0] * from->size[1];
  const real_T* source = from->data;
  real_T* target = to->data;
  for (int32_T k = 0; k < count; ++k) target[k] = source[k];
}

void requireMatchingInnerDimensions(const CallFrame* frame, const emxDynArray_real_T* A,
                                    const emxDynArray_real_T* right) {
  if (A->size[1] == right->size[0]) return;
  const CallFrame helperFrame = nestedFrame(frame, &kDimensionTestCall);
  if (isScalar(A) || isScalar(right)) {
    raiseIdentifiedError(&helperFrame, &kScalarExpansion, kScalarExpansionMessage, 0);
  }
  raiseIdentifiedError(&helperFrame, &kInnerDimension, kInnerDimensionMessage, 0);
}

// Y(r, c) = right(1, c) * A(r, 1) + ... + right(k, c) * A(r, k), each
// product added to the running sum in increasing q; then F <- Y.
void plainProduct(const CallFrame* frame, const emxDynArray_real_T* A, emxDynArray_real_T* F,
                  ProductWork& work, const ErrorSiteInfo& growth) {
  const emxDynArray_real_T* right = work.copy;
  const int32_T m = A->size[0];
  const int32_T k = A->size[1];
  const int32_T n = right->size[1];
  emxDynArray_real_T* Y = work.loopProduct;
  resize2D(frame, Y, m, n, &growth);
  const real_T* a = A->data;
  const real_T* f = right->data;
  real_T* y = Y->data;
  for (int32_T r = 0; r < m; ++r) {
    for (int32_T c = 0; c < n; ++c) {
      real_T total = 0.0;
      for (int32_T q = 0; q < k; ++q) total = f[q + k * c] * a[r + m * q] + total;
      y[r + m * c] = total;
    }
  }
  copyMatrix(frame, Y, F, growth);
}

// The product of `right` (F as it was) into `result`: result <- zeros(m, n),
// then result := 1 * A * right + 0 * result through the BLAS.
void blasProduct(const CallFrame* frame, const emxDynArray_real_T* A,
                 const emxDynArray_real_T* right, emxDynArray_real_T* result,
                 const ErrorSiteInfo& growth) {
  const CallFrame gemmFrame = nestedFrame(frame, &kGemmCall);
  const CallFrame xgemmFrame = nestedFrame(&gemmFrame, &kXgemmCall);
  const CallFrame blasFrame = nestedFrame(&xgemmFrame, &kBlasCall);
  const int64_T m = A->size[0];
  const int64_T k = A->size[1];
  const int64_T n = right->size[1];
  resize2D(&blasFrame, result, int32_T(m), int32_T(n), &growth);
  const int32_T count = result->size[0] * result->size[1];
  real_T* product = result->data;
  for (int32_T q = 0; q < count; ++q) product[q] = 0.0;
  const real_T alpha = 1.0;
  const real_T beta = 0.0;
  dgemm("N", "N", &m, &n, &k, &alpha, A->data, &m, right->data, &k, &beta, result->data, &m);
}

}  // namespace

void premultiply(const CallFrame* frame, const emxDynArray_real_T* A, emxDynArray_real_T* F,
                 ProductWork& work, const ErrorSiteInfo& growth) {
  // No size threshold: only a single inner row or column stays in the loop.
  if (A->size[1] == 1 || F->size[0] == 1) {
    copyMatrix(frame, F, work.copy, growth);
    requireMatchingInnerDimensions(frame, A, work.copy);
    plainProduct(frame, A, F, work, growth);
    return;
  }
  // The BLAS writes the product into the spare record, sized as F's copy
  // was (the same growth at the same point), which then trades contents
  // with F: F holds the product, the spare F as it was, and nothing is
  // copied.
  resize2D(frame, work.copy, F->size[0], F->size[1], &growth);
  requireMatchingInnerDimensions(frame, A, F);
  blasProduct(frame, A, F, work.copy, growth);
  std::swap(*F, *work.copy);
}
