// eml_matlab_zhgeqz: eigenvalues of an upper Hessenberg matrix by the
// single-shift QZ iteration.
//
// Works on the pair (H, I) with eigenvalues only wanted. The identity is
// never stored: every rotation applied to H from the left is followed by
// its conjugate transpose from the right, (c, -s), which keeps the second
// matrix the identity, so every beta is exactly 1 and the iteration is a
// shifted complex QR iteration on H in QZ form.
//
// Arguments: H (N x N, Hessenberg within rows and columns ilo..ihi; not
// modified, the iteration runs on a copy), the active block ilo..ihi.
// Results: alpha and beta (N each; eigenvalue k is alpha(k) / beta(k), by
// diagonal position) and info.
//
// Each pass either deflates the last row of the unreduced part, when its
// subdiagonal entry is at most atol = max(2^-52 * |H|_F, 2^-1022), or runs
// one sweep from the row where the matrix splits. The shift is the
// eigenvalue of the trailing 2 x 2 block closer to H(ilast, ilast), and
// every tenth pass since a deflation an exceptional shift that adds up the
// last subdiagonal entries. After 30 passes per row of the active block
// the iteration gives up: info = ilast and alpha, beta are NaN + 0i in
// positions 1..ilast; the eigenvalues already deflated keep their values.
// Ends the call only when its work copy cannot be allocated or grown.
#include "eigenvalues/qz/qz.h"

#include <atomic>
#include <limits>

#include "runtime/storage/heap_reference_stack.h"
#include "runtime/errors/identified_errors.h"
#include "runtime/errors/site_records.h"
#include "runtime/errors/site_words.h"
#include "runtime/errors/toolbox_paths.h"

namespace {

constexpr real_T kSafeMinimum = 0x1p-1022;  // 2.2250738585072014e-308
constexpr real_T kPrecision = 0x1p-52;      // 2.220446049250313e-16
// Tests lower it to make the iteration give up.
std::atomic<int32_T> passesPerRow{kQzPassesPerRow};
constexpr int32_T kExceptionalPeriod = 10;

constexpr ErrorSiteInfo kWorkArray =
    SiteSource{"eml_matlab_zhgeqz", MATLAB_LAPACK_FILE("eml_matlab_zhgeqz")}.error(1, 36);

creal_T minus(const creal_T& a, const creal_T& b) { return creal_T{a.re - b.re, a.im - b.im}; }
creal_T plus(const creal_T& a, const creal_T& b) { return creal_T{a.re + b.re, a.im + b.im}; }

// H(i, j), 1-based, through a pointer kept for the whole iteration, which
// never moves H's storage.
struct Elements {
  creal_T* data;
  int32_T rows;
  creal_T& operator()(int32_T i, int32_T j) const { return data[(i - 1) + rows * (j - 1)]; }
};

// The state the passes share.
struct Iteration {
  emxDynArray_creal_T* H;
  Elements h;
  int32_T ilo;
  real_T atol;
  real_T ascale;
  int32_T ilast;
  int32_T ifirst;
  int32_T ifrstm;
  int32_T iiter;
  creal_T eshift;
  creal_T ts;  // t -/+ d of the last Wilkinson shift
};

// ifirst: the first row of the unreduced block that ends at ilast. A
// negligible subdiagonal entry on the way is set to zero.
void findSplit(Iteration& it) {
  for (int32_T j = it.ilast - 1; j >= it.ilo; --j) {
    if (j == it.ilo) {
      it.ifirst = j;
      return;
    }
    creal_T& sub = it.h(j, j - 1);
    if (abs1(sub) <= it.atol) {
      sub = creal_T{0.0, 0.0};
      it.ifirst = j;
      return;
    }
  }
}

// The eigenvalue of the trailing 2 x 2 block closer to H(l, l) by
// modulus, ties going to H(m, m) - (t - d); records t -/+ d in ts.
creal_T wilkinsonShift(Iteration& it) {
  const Elements& H = it.h;
  const int32_T m = it.ilast - 1;
  const int32_T l = it.ilast;
  const creal_T& hmm = H(m, m);
  const creal_T& hll = H(l, l);
  const creal_T t = {(hmm.re - hll.re) / 2.0, (hmm.im - hll.im) / 2.0};
  const creal_T& a = H(l, m);
  const creal_T& b = H(m, l);
  const creal_T radicand = {(t.re * t.re - t.im * t.im) + (a.re * b.re - a.im * b.im),
                            2.0 * (t.re * t.im) + (a.im * b.re + a.re * b.im)};
  const creal_T d = eml_complex_scalar_sqrt(radicand);
  const creal_T tMinusD = minus(t, d);
  const creal_T tPlusD = plus(t, d);
  const creal_T sigmaA = minus(hmm, tMinusD);
  const creal_T sigmaB = minus(hmm, tPlusD);
  const creal_T fromA = minus(sigmaA, hll);
  const creal_T fromB = minus(sigmaB, hll);
  if (modulusAtMost(fromA, fromB)) {
    it.ts = tMinusD;
    return sigmaA;
  }
  it.ts = tPlusD;
  return sigmaB;
}

// Looks for a row j above which the sweep may start because the
// rotation generated there would leave H(j, j - 1) negligible. Returns
// istart and sets ctemp, the leading entry of the first rotation.
int32_T sweepStart(const Iteration& it, const creal_T& shift, creal_T* ctemp) {
  const Elements& H = it.h;
  for (int32_T j = it.ilast - 1; j > it.ifirst; --j) {
    *ctemp = minus(H(j, j), shift);
    real_T temp = abs1(*ctemp) * it.ascale;
    real_T temp2 = abs1(H(j + 1, j)) * it.ascale;
    const real_T tempr = temp > temp2 ? temp : temp2;
    if (tempr < 1.0 && tempr != 0.0) {
      temp /= tempr;
      temp2 /= tempr;
    }
    if (abs1(H(j, j - 1)) * temp2 <= it.atol * temp) return j;
  }
  *ctemp = it.ifirst == it.ilast - 1 ? it.ts
                                     : minus(H(it.ifirst, it.ifirst), shift);
  return it.ifirst;
}

// One sweep from istart to ilast: the first rotation introduces the
// shift, the following ones chase the bulge down the subdiagonal.
void sweep(Iteration& it, int32_T istart, const creal_T& ctemp) {
  emxDynArray_creal_T* H = it.H;
  const Elements& at = it.h;
  real_T c;
  creal_T s;
  eml_matlab_zlartg(ctemp, at(istart + 1, istart), &c, &s);
  for (int32_T j = istart; j < it.ilast; ++j) {
    if (j > istart) {
      creal_T r;
      eml_matlab_zlartg(at(j, j - 1), at(j + 1, j - 1), &c, &s, &r);
      at(j, j - 1) = r;
      at(j + 1, j - 1) = creal_T{0.0, 0.0};
    }
    eml_zrot_rows(H, c, s, j, j + 1, j, it.ilast);
    s.re = -s.re;
    s.im = -s.im;
    const int32_T lastRow = j + 2 < it.ilast ? j + 2 : it.ilast;
    eml_zrot_cols(H, c, s, j + 1, j, it.ifrstm, lastRow);
  }
}

// One pass that does not deflate: split, shift, sweep.
void iterate(Iteration& it) {
  findSplit(it);
  it.ifrstm = it.ifirst;
  ++it.iiter;
  creal_T shift;
  if (mod(it.iiter, kExceptionalPeriod) != 0) {
    shift = wilkinsonShift(it);
  } else {
    it.eshift = plus(it.eshift, it.h(it.ilast, it.ilast - 1));
    shift = it.eshift;
  }
  creal_T ctemp;
  const int32_T istart = sweepStart(it, shift, &ctemp);
  sweep(it, istart, ctemp);
}

// Runs the passes over the active block. Returns true when every row of
// the block has deflated, false when the pass limit was reached.
bool runPasses(const CallFrame* frame, Iteration& it, int32_T ihi, emxDynArray_creal_T* alpha) {
  const int32_T maxit = passesPerRow.load(std::memory_order_relaxed) * (ihi - it.ilo + 1);
  guardCountedLoop(frame, maxit);
  for (int32_T jiter = 1; jiter <= maxit; ++jiter) {
    bool deflate = it.ilast == it.ilo;
    if (!deflate) {
      creal_T& sub = it.h(it.ilast, it.ilast - 1);
      if (abs1(sub) <= it.atol) {
        sub = creal_T{0.0, 0.0};
        deflate = true;
      }
    }
    if (!deflate) {
      iterate(it);
      continue;
    }
    alpha->data[it.ilast - 1] = it.h(it.ilast, it.ilast);
    --it.ilast;
    if (it.ilast < it.ilo) return true;
    it.iiter = 0;
    it.eshift = creal_T{0.0, 0.0};
    if (it.ifrstm > it.ilast) it.ifrstm = it.ilo;
  }
  return false;
}

constexpr SiteWords kZhgeqzSentences[] = {
    {&kWorkArray, kAllocatesOnly},
};

}  // namespace

constexpr SiteWordsTable kZhgeqzWords = wordsTable(kZhgeqzSentences);

void setQzPassesPerRow(int32_T passes) { passesPerRow.store(passes, std::memory_order_relaxed); }

void createQzWork(const CallFrame* frame, QzWork& work) {
  emxInit_creal_T(frame, &work.H, 2, &kWorkArray, true);
}

void releaseQzWork(QzWork& work) { emxFree_creal_T(&work.H); }

void eml_matlab_zhgeqz(const CallFrame* frame, const emxDynArray_creal_T* H, int32_T ilo,
                       int32_T ihi, emxDynArray_creal_T* alpha, emxDynArray_creal_T* beta,
                       int32_T* info) {
  emlrtHeapReferenceStackEnterFcnR2012b(frame);
  QzWork work{};
  createQzWork(frame, work);
  eml_matlab_zhgeqz(frame, H, ilo, ihi, alpha, beta, info, work);
  releaseQzWork(work);
  emlrtHeapReferenceStackLeaveFcnR2012b(frame);
}

void eml_matlab_zhgeqz(const CallFrame* frame, const emxDynArray_creal_T* H, int32_T ilo,
                       int32_T ihi, emxDynArray_creal_T* alpha, emxDynArray_creal_T* beta,
                       int32_T* info, QzWork& qzWork) {
  const int32_T n = H->size[0];
  emxDynArray_creal_T* work = qzWork.H;
  resize2D(frame, work, n, n, &kWorkArray);
  for (int32_T k = 0; k < n * n; ++k) work->data[k] = H->data[k];

  *info = 0;
  resize1D(frame, alpha, n, &kWorkArray);
  resize1D(frame, beta, n, &kWorkArray);
  guardCountedLoop(frame, n);
  for (int32_T k = 0; k < n; ++k) {
    alpha->data[k] = creal_T{0.0, 0.0};
    beta->data[k] = creal_T{1.0, 0.0};
  }

  const real_T anorm = ihi >= ilo ? eml_matlab_zlanhs(work, ilo, ihi) : 0.0;
  const real_T scaledNorm = kPrecision * anorm;
  Iteration it{};
  it.H = work;
  it.h = Elements{work->data, n};
  it.ilo = ilo;
  it.atol = scaledNorm > kSafeMinimum ? scaledNorm : kSafeMinimum;
  it.ascale = anorm > kSafeMinimum ? 1.0 / anorm : 1.0 / kSafeMinimum;
  for (int32_T j = ihi + 1; j <= n; ++j) alpha->data[j - 1] = element(work, j, j);

  bool converged = true;
  if (ihi >= ilo) {
    it.ilast = ihi;
    it.ifirst = ilo;
    it.ifrstm = ilo;
    converged = runPasses(frame, it, ihi, alpha);
  }
  if (converged) {
    for (int32_T j = 1; j < ilo; ++j) alpha->data[j - 1] = element(work, j, j);
  } else {
    *info = it.ilast;
    const creal_T unconverged = {std::numeric_limits<real_T>::quiet_NaN(), 0.0};
    for (int32_T k = 0; k < it.ilast; ++k) {
      alpha->data[k] = unconverged;
      beta->data[k] = unconverged;
    }
  }
}
