// balanceForEigenvalues: permutation and power-of-two scaling of a real
// matrix before its eigenvalues are computed, and its two phases
// (isolateEigenvalues, scaleForEigenvalues).
//
// First rows whose off-diagonal entries (within the leading rows and
// columns still searched) are all zero are swapped to the bottom, and then
// columns whose off-diagonal entries within the remaining block are all
// zero are swapped to the left, each isolating a diagonal entry as an
// eigenvalue; this leaves the block *ilo..*ihi. Then, sweep after sweep,
// each row and column i of the block is multiplied by 1/f and f, f a power
// of two chosen so that the 2-norms c of column i and r of row i (within
// the block) come close to each other, if c + r falls below 0.95 of its
// former value and the scaling neither overflows nor underflows; the sweeps
// end when none changes anything. Powers of two scale exactly, so the
// eigenvalues are those of the original matrix to the last bit, whatever
// the coefficients' magnitudes. `scale` keeps each index's accumulated f.
// Cannot fail for finite entries.
#include <cassert>
#include <cmath>
#include <utility>

#include "eigenvalues/hessenberg_qr/householder_reflector.h"
#include "eigenvalues/hessenberg_qr/real_eigenvalue_steps.h"

namespace {

using balancing::kFactor;
using balancing::kSafeMax1;
using balancing::kSafeMax2;
using balancing::kSafeMin1;
using balancing::kSafeMin2;

// Swaps rows and columns j and m: the columns over rows 1..last, the rows
// over columns first..order.
void exchange(const OneBasedMatrix& a, int32_T order, int32_T j, int32_T m, int32_T first,
              int32_T last) {
  if (j == m) return;
  for (int32_T i = 1; i <= last; ++i) std::swap(a(i, j), a(i, m));
  for (int32_T i = first; i <= order; ++i) std::swap(a(j, i), a(m, i));
}

enum class Line { Row, Column };

// The first index j of from, from + step, ... up to `to` whose row (or
// column) has no nonzero entry off the diagonal in positions first..last;
// 0 when there is none. The row search and the column search differ only
// in these arguments.
int32_T findIsolating(const OneBasedMatrix& a, Line line, int32_T from, int32_T to, int32_T step,
                      int32_T first, int32_T last) {
  for (int32_T j = from; step > 0 ? j <= to : j >= to; j += step) {
    bool isolated = true;
    for (int32_T i = first; i <= last && isolated; ++i) {
      isolated = i == j || (line == Line::Row ? a(j, i) : a(i, j)) == 0.0;
    }
    if (isolated) return j;
  }
  return 0;
}

}  // namespace

void isolateEigenvalues(real_T* data, int32_T ld, int32_T order, int32_T* ilo, int32_T* ihi) {
  assert(order >= 0 && order <= ld);
  const OneBasedMatrix a{data, ld};
  int32_T k = 1;
  int32_T l = order;

  // Rows isolating an eigenvalue go to the bottom, searched from the last
  // row of the block up; then columns to the left, from its first column on.
  for (int32_T j; l > 1 && (j = findIsolating(a, Line::Row, l, 1, -1, 1, l)) != 0; --l) {
    exchange(a, order, j, l, k, l);
  }
  for (int32_T j; k < l && (j = findIsolating(a, Line::Column, k, l, 1, k, l)) != 0; ++k) {
    exchange(a, order, j, k, k, l);
  }
  *ilo = k;
  *ihi = l;
}

void scaleForEigenvalues(real_T* data, int32_T ld, int32_T ilo, int32_T ihi, real_T* scale) {
  const OneBasedMatrix a{data, ld};
  const int32_T k = ilo;
  const int32_T l = ihi;
  if (k >= l) return;

  for (int32_T i = k; i <= l; ++i) scale[i - 1] = 1.0;
  const int32_T size = l - k + 1;
  for (bool changed = true; changed;) {
    changed = false;
    for (int32_T i = k; i <= l; ++i) {
      real_T* column = &a(k, i);
      real_T* row = &a(i, k);
      real_T ca = 0.0;
      real_T ra = 0.0;
      real_T c = scaledNorm(column, size, 1, &ca);
      real_T r = scaledNorm(row, size, ld, &ra);
      if (c == 0.0 || r == 0.0) continue;
      real_T g = r / 2.0;
      real_T f = 1.0;
      const real_T s = c + r;
      while (c < g && largerOf(f, largerOf(c, ca)) < kSafeMax2 &&
             smallerOf(r, smallerOf(g, ra)) > kSafeMin2) {
        f *= 2.0;
        c *= 2.0;
        ca *= 2.0;
        r /= 2.0;
        g /= 2.0;
        ra /= 2.0;
      }
      g = c / 2.0;
      while (g >= r && largerOf(r, ra) < kSafeMax2 &&
             smallerOf(smallerOf(f, c), smallerOf(g, ca)) > kSafeMin2) {
        f /= 2.0;
        c /= 2.0;
        g /= 2.0;
        ca /= 2.0;
        r *= 2.0;
        ra *= 2.0;
      }
      if (c + r >= kFactor * s) continue;
      real_T& accumulated = scale[i - 1];
      if (f < 1.0 && accumulated < 1.0 && f * accumulated <= kSafeMin1) continue;
      if (f > 1.0 && accumulated > 1.0 && accumulated >= kSafeMax1 / f) continue;
      const real_T inverse = 1.0 / f;
      accumulated *= f;
      changed = true;
      for (int64_t j = 0; j < size; ++j) row[j * ld] *= inverse;
      for (int32_T j = 0; j < size; ++j) column[j] *= f;
    }
  }
}

void balanceForEigenvalues(real_T* data, int32_T ld, int32_T order, real_T* scale, int32_T* ilo,
                           int32_T* ihi) {
  isolateEigenvalues(data, ld, order, ilo, ihi);
  scaleForEigenvalues(data, ld, *ilo, *ihi, scale);
}
