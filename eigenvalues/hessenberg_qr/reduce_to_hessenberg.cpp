// reduceToHessenberg: Householder reduction of a balanced block to upper
// Hessenberg form, for eigenvalues only.
//
// Column i = ilo .. ihi-2 in turn: the reflector H_i built from
// a(i+1:r, i), where r is the last row of column i that can be nonzero,
// annihilates a(i+2:r, i); then A <- H_i A H_i, the right-hand product first,
// over the rows and columns of the block only (the eigenvalues of the
// block do not depend on the rest). Each column's last possibly nonzero
// row (its profile) starts as the last nonzero entry found and grows as
// the products fill the column in, so a column that is already Hessenberg
// costs nothing (the companion matrix of one equation is Hessenberg from
// the start), and the reflectors and products skip the rows known to be
// zero. The profile is kept in `work` as doubles beside the product's
// vector. Cannot fail.
#include <cassert>

#include "eigenvalues/hessenberg_qr/householder_reflector.h"
#include "eigenvalues/hessenberg_qr/real_eigenvalue_steps.h"

void reduceToHessenberg(real_T* data, int32_T ld, int32_T order, int32_T ilo, int32_T ihi,
                        real_T* work) {
  assert(ilo >= 1 && ihi <= order && order <= ld && ilo <= ihi + 1);
  const OneBasedMatrix a{data, ld};
  real_T* const w = work - 1;             // w(ilo..ihi): the right-hand product's vector
  real_T* const last = work + order - 1;  // last(j): column j's last possibly nonzero row
  for (int32_T j = ilo; j <= ihi; ++j) {
    const real_T* col = a.column(j);
    int32_T r = ihi;
    while (r >= ilo && col[r] == 0.0) --r;
    last[j] = r;
  }

  for (int32_T i = ilo; i <= ihi - 2; ++i) {
    real_T* const v = a.column(i);  // v(i+1..r): the reflector, v(i+1) = 1 implied
    const int32_T r = static_cast<int32_T>(last[i]);
    if (r <= i + 1) continue;
    const real_T tau = householderReflector(r - i, &v[i + 1]);
    if (tau == 0.0) continue;
    const real_T beta = v[i + 1];
    v[i + 1] = 1.0;

    // Right: A(ilo:rows, i+1:r) -= tau (A v) v'.
    int32_T rows = ilo - 1;
    for (int32_T j = i + 1; j <= r; ++j) {
      const int32_T lj = static_cast<int32_T>(last[j]);
      if (lj > rows) rows = lj;
    }
    {
      const real_T* c = a.column(i + 1);
      for (int32_T q = ilo; q <= rows; ++q) w[q] = c[q];
    }
    for (int32_T j = i + 2; j <= r; ++j) {
      const real_T* c = a.column(j);
      const real_T vj = v[j];
      for (int32_T q = ilo; q <= rows; ++q) w[q] += c[q] * vj;
    }
    for (int32_T j = i + 1; j <= r; ++j) {
      real_T* c = a.column(j);
      const real_T t = tau * v[j];
      for (int32_T q = ilo; q <= rows; ++q) c[q] -= w[q] * t;
      last[j] = rows;
    }

    // Left: A(i+1:r, i+1:ihi) -= tau v (v' A).
    for (int32_T j = i + 1; j <= ihi; ++j) {
      real_T* c = a.column(j);
      const int32_T lj = static_cast<int32_T>(last[j]);
      const int32_T bottom = lj < r ? lj : r;
      if (bottom <= i) continue;
      real_T s = c[i + 1];
      for (int32_T q = i + 2; q <= bottom; ++q) s += v[q] * c[q];
      const real_T t = tau * s;
      for (int32_T q = i + 1; q <= r; ++q) c[q] -= v[q] * t;
      if (r > lj) last[j] = r;
    }

    v[i + 1] = beta;
    for (int32_T q = i + 2; q <= r; ++q) v[q] = 0.0;
  }
}
