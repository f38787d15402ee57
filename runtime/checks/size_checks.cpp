// Size, dimension and sub-assignment checks: all end with the size error
// naming the two extent lists compared.
#include "runtime/checks/checks.h"
#include "runtime/errors/errors.h"

namespace {

// Never returns, so callers need no return after it. Both lists are read before the throw, which
// lets callers pass the addresses of their own parameters.
[[noreturn]] void raiseSizeError(CheckKind kind, const char* identifier, const int32_T* a,
                                 int countA, const int32_T* b, int countB,
                                 const SizeSiteInfo* site, const CallFrame* frame) {
  RuntimeError error = makeError(kind, identifier);
  setErrorSite(error, site);
  setExtents(error, a, countA, b, countB);
  raiseRuntimeError(frame, error);
}

// MATLAB's subscripted-assignment rule: the sizes agree once every extent
// equal to 1 is dropped from both lists.
bool agreeIgnoringSingletons(const int32_T* a, int32_T countA, const int32_T* b,
                             int32_T countB) {
  // For [1 3 1 2] against [3 2], the leading 1 is skipped and 3 matches 3, then the next 1 is
  // skipped and 2 matches 2. Both lists end together, so they agree.
  int32_T i = 0;
  int32_T j = 0;
  for (;;) {
    while (i < countA && a[i] == 1) ++i;
    while (j < countB && b[j] == 1) ++j;
    // Ones have just been skipped in both lists, so anything left in the longer one is an extent
    // other than 1 and the sizes differ. [1 1] and [1] run out together and agree.
    if (i == countA || j == countB) return i == countA && j == countB;
    if (a[i] != b[j]) return false;
    ++i;
    ++j;
  }
}

}  // namespace

void emlrtSizeEqCheck1DR2012b(int32_T a, int32_T b, const SizeSiteInfo* site,
                              const CallFrame* frame) {
  if (a == b) return;
  // A single extent is passed by address as a list of length one.
  raiseSizeError(CheckKind::SizeMismatch, "EMLRT:runTime:SizeMismatch", &a, 1, &b, 1, site,
                 frame);
}

void emlrtSizeEqCheckNDR2012b(const int32_T* a, const int32_T* b, const SizeSiteInfo* site,
                              const CallFrame* frame) {
  // The site's nDims is the length of both lists, so each must hold at least that many extents.
  // The first difference ends the call.
  for (int32_T k = 0; k < site->nDims; ++k) {
    if (a[k] != b[k]) {
      raiseSizeError(CheckKind::SizeMismatch, "EMLRT:runTime:SizeMismatch", a, site->nDims, b,
                     site->nDims, site, frame);
    }
  }
}

void emlrtDimSizeEqCheckR2012b(int32_T a, int32_T b, const SizeSiteInfo* site,
                               const CallFrame* frame) {
  if (a == b) return;
  raiseSizeError(CheckKind::SizeMismatch, "EMLRT:runTime:SizeMismatch", &a, 1, &b, 1, site,
                 frame);
}

void emlrtSubAssignSizeCheckR2012b(const int32_T* regionExtents, int32_T regionCount,
                                   const int32_T* valueExtents, int32_T valueCount,
                                   const SizeSiteInfo* site, const CallFrame* frame) {
  if (agreeIgnoringSingletons(regionExtents, regionCount, valueExtents, valueCount)) return;
  // The error gets the full lists, ones included, although the comparison ignored them.
  raiseSizeError(CheckKind::SubAssignSize, "EMLRT:runTime:SubAssignSizeMismatch", regionExtents,
                 regionCount, valueExtents, valueCount, site, frame);
}
