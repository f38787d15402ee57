// The steps of the real nonsymmetric eigenvalue routines, on column-major
// N x N matrices with leading dimension ld. Indices are 1-based, as in the
// routines they follow; ilo..ihi is the block left after balancing, whose
// eigenvalues are those of the matrix apart from the diagonal entries
// outside it.
//
// What each step follows, for eigenvalues only (no Schur vectors):
// - balanceForEigenvalues: the balancing of Parlett and Reinsch ("Balancing
//   a matrix for calculation of eigenvalues and eigenvectors", Numerische
//   Mathematik 13, 1969) as LAPACK's DGEBAL does it, with the 2-norms and
//   the 0.95 improvement test that James, Langou and Lowery proposed ("On
//   matrix balancing and eigenvector computation", 2014).
// - reduceToHessenberg: LAPACK's unblocked Householder reduction DGEHD2,
//   its reflectors as DLARFG builds them (householder_reflector.h).
// - hessenbergEigenvalues: the Francis double-shift QR iteration (J. G. F.
//   Francis, "The QR transformation", The Computer Journal 4, 1961-62) as
//   LAPACK's DLAHQR runs it: its exceptional shifts, its iteration limit,
//   and its deflation test, that of Ahues and Tisseur ("A new deflation
//   criterion for the QR algorithm", LAPACK Working Note 122, 1997).
// - standardizeSchurBlock: LAPACK's DLANV2.
// The arithmetic is this project's own, in the order each file states.
//
// The preconditions stated below are asserted in debug builds; the
// optimised builds compile the assertions out.
#pragma once

#include <cassert>
#include <cstdint>

#include "runtime/types.h"

// A column-major matrix with leading dimension ld, indexed from 1.
struct OneBasedMatrix {
  real_T* a;
  int32_T ld;
  real_T& operator()(int32_T i, int32_T j) const {
    assert(i >= 1 && i <= ld && j >= 1);
    return a[(i - 1) + static_cast<int64_t>(j - 1) * ld];
  }
  // Column j, such that column(j)[i] is entry (i, j).
  real_T* column(int32_T j) const { return a + static_cast<int64_t>(j - 1) * ld - 1; }
};

inline real_T largerOf(real_T x, real_T y) { return x > y ? x : y; }
inline real_T smallerOf(real_T x, real_T y) { return x < y ? x : y; }

// Permutes and scales the order x order matrix a in place so that its
// eigenvalues are computed more accurately: rows and columns that isolate
// an eigenvalue are moved out of the block *ilo..*ihi, which is then
// scaled by powers of two (exact) until its rows and columns have nearly
// equal norms. Only the block is scaled: eigenvalues alone are wanted.
// Requires 0 <= order <= ld; `scale` holds order doubles of work.
void balanceForEigenvalues(real_T* a, int32_T ld, int32_T order, real_T* scale, int32_T* ilo,
                           int32_T* ihi);

// The bounds of the balancing's power-of-two steps, which the scaling and
// its vector lanes share.
namespace balancing {
constexpr real_T kSafeMin1 = 0x1p-970;  // 2^-1022 / 2^-52
constexpr real_T kSafeMax1 = 0x1p970;
constexpr real_T kSafeMin2 = 0x1p-969;  // kSafeMin1 * 2
constexpr real_T kSafeMax2 = 0x1p969;
constexpr real_T kFactor = 0.95;  // a scaling must shrink c + r below this share
}  // namespace balancing

// Its two phases, the first the permutation, the second the scaling of the
// block ilo..ihi it leaves (`scale` holds ihi doubles of work).
void isolateEigenvalues(real_T* a, int32_T ld, int32_T order, int32_T* ilo, int32_T* ihi);
void scaleForEigenvalues(real_T* a, int32_T ld, int32_T ilo, int32_T ihi, real_T* scale);

// Reduces the block ilo..ihi of a to upper Hessenberg form by Householder
// similarity transformations, the reflector of each column spanning only
// the rows down to the column's last entry that can be nonzero, and
// updating only the rows and columns of the block. Entries below the first
// subdiagonal are set to zero. Requires 1 <= ilo, ihi <= order <= ld and
// ilo <= ihi + 1; `work` holds 2 * order doubles.
void reduceToHessenberg(real_T* a, int32_T ld, int32_T order, int32_T ilo, int32_T ihi,
                        real_T* work);

// Standardises the real 2 x 2 block [a b; c d] by a plane rotation: on
// return it is upper triangular (real eigenvalues) or has equal diagonal
// entries and off-diagonal entries of opposite signs (a complex pair).
// (rt1r, rt1i) and (rt2r, rt2i) receive its eigenvalues, the pair with
// positive imaginary part first.
void standardizeSchurBlock(real_T* a, real_T* b, real_T* c, real_T* d, real_T* rt1r, real_T* rt1i,
                           real_T* rt2r, real_T* rt2i);

// The number of double-shift QR iterations allowed for an active block of
// the given order: 30 per row, counted over at least ten rows.
inline int64_t hessenbergIterationLimit(int32_T order) {
  assert(order >= 0);
  return 30 * static_cast<int64_t>(order < 10 ? 10 : order);
}

// Eigenvalues of the upper Hessenberg block ilo..ihi of h by the Francis
// double-shift QR iteration with deflation, into wr(ilo..ihi) and
// wi(ilo..ihi) (1-based), 1 <= ilo, ihi <= ld and ilo <= ihi + 1, with an
// iteration limit of 0 or more. Only the active block is transformed. Returns
// false when the iteration has not converged after `iterationLimit`
// iterations for some eigenvalue.
bool hessenbergEigenvalues(real_T* h, int32_T ld, int32_T ilo, int32_T ihi, real_T* wr, real_T* wi,
                           int64_t iterationLimit);
