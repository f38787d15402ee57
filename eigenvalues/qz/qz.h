// The single-shift QZ iteration on a Hessenberg matrix paired with the
// identity, and the plane rotations, norm and square root it is built
// from. Matrices are column-major N x N complex records; indices are
// 1-based, as in the routines they follow.
#pragma once

#include "eigenvalues/qz/complex_matrix.h"
#include "runtime/errors/site_words.h"

// Plane rotation [c, s; -conj(s), c] * [f; g] = [r; 0]. The second form
// computes c and s exactly as the first and drops r.
void eml_matlab_zlartg(const creal_T& f, const creal_T& g, real_T* c, creal_T* s, creal_T* r);
void eml_matlab_zlartg(const creal_T& f, const creal_T& g, real_T* c, creal_T* s);

// Applies the rotation (c, s) to rows x and y over columns first..last, or
// to columns x and y over rows first..last, in place.
void eml_zrot_rows(emxDynArray_creal_T* H, real_T c, const creal_T& s, int32_T x, int32_T y,
                   int32_T first, int32_T last);
void eml_zrot_cols(emxDynArray_creal_T* H, real_T c, const creal_T& s, int32_T x, int32_T y,
                   int32_T first, int32_T last);

// Frobenius norm of the Hessenberg part of H(ilo:ihi, ilo:ihi).
real_T eml_matlab_zlanhs(const emxDynArray_creal_T* H, int32_T ilo, int32_T ihi);

// Principal square root of a finite complex number.
creal_T eml_complex_scalar_sqrt(const creal_T& x);

// a - divisor * trunc(a / divisor).
int32_T mod(int32_T a, int32_T divisor);

// The iteration's work array, its copy of H. A caller that iterates on
// many matrices creates it once, registered in its own scope at `frame`
// (the frame the iteration itself is called with), and releases it after
// the last call.
struct QzWork {
  emxDynArray_creal_T* H;
};
void createQzWork(const CallFrame* frame, QzWork& work);
void releaseQzWork(QzWork& work);

// The pass limit per row of the active block, kQzPassesPerRow unless a
// test lowers it to make the iteration give up.
constexpr int32_T kQzPassesPerRow = 30;
void setQzPassesPerRow(int32_T passes);

// Eigenvalues alpha(k) / beta(k) of the Hessenberg block ilo..ihi of H,
// with the diagonal of H outside it. H itself is left unchanged. On
// failure to converge, info is the row where the iteration stopped and
// positions 1..info of alpha and beta are NaN. The first form creates its
// work array itself.
void eml_matlab_zhgeqz(const CallFrame* frame, const emxDynArray_creal_T* H, int32_T ilo,
                       int32_T ihi, emxDynArray_creal_T* alpha, emxDynArray_creal_T* beta,
                       int32_T* info);
void eml_matlab_zhgeqz(const CallFrame* frame, const emxDynArray_creal_T* H, int32_T ilo,
                       int32_T ihi, emxDynArray_creal_T* alpha, emxDynArray_creal_T* beta,
                       int32_T* info, QzWork& work);

// What the QZ iteration's failing sites tell the caller.
extern const SiteWordsTable kZhgeqzWords;
