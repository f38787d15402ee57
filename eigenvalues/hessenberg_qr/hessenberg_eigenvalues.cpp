// hessenbergEigenvalues: eigenvalues of an upper Hessenberg block by the
// Francis double-shift QR iteration.
//
// The active block l..i starts as ilo..ihi. Each iteration first looks,
// from the bottom up, for a negligible subdiagonal entry h(k, k-1) (at most
// the safe minimum scaled by the order over the precision, or small beside
// its neighbours by the conservative test of Ahues and Tisseur, LAPACK
// Working Note 122) and sets
// it to zero, so that l = k. When a 1 x 1 or 2 x 2 block has split off at
// the bottom its eigenvalues are stored (the 2 x 2 one standardised by
// standardizeSchurBlock) and the iteration goes on above it. Otherwise a
// double-shift step is chased down the active block: its shifts are the
// eigenvalues of the trailing 2 x 2 block (when both are real, twice the
// one nearer h(i, i)), or, every tenth iteration without a deflation, an
// exceptional shift built from the subdiagonal at the bottom (every
// twentieth) or the top; the step starts at the lowest row m whose two
// consecutive subdiagonal entries let it. Each 3 x 3 (at the end 2 x 2)
// reflector is applied to the active block only, as eigenvalues alone are
// wanted. Returns false when an eigenvalue has not converged after
// `iterationLimit` + 1 iterations; wr, wi then hold only those found.
#include <cassert>
#include <cmath>

#include "eigenvalues/hessenberg_qr/double_shift_rules.h"
#include "eigenvalues/hessenberg_qr/householder_reflector.h"
#include "eigenvalues/hessenberg_qr/real_eigenvalue_steps.h"

bool hessenbergEigenvalues(real_T* data, int32_T ld, int32_T ilo, int32_T ihi, real_T* wrOut,
                           real_T* wiOut, int64_t iterationLimit) {
  assert(ilo >= 1 && ihi <= ld && ilo <= ihi + 1 && iterationLimit >= 0);
  const OneBasedMatrix h{data, ld};
  real_T* const wr = wrOut - 1;
  real_T* const wi = wiOut - 1;
  if (ilo > ihi) return true;
  if (ilo == ihi) {
    wr[ilo] = h(ilo, ilo);
    wi[ilo] = 0.0;
    return true;
  }
  for (int32_T j = ilo; j <= ihi - 3; ++j) {
    h(j + 2, j) = 0.0;
    h(j + 3, j) = 0.0;
  }
  if (ilo <= ihi - 2) h(ihi, ihi - 2) = 0.0;
  const int32_T nh = ihi - ilo + 1;
  const real_T smallNum = negligibleMagnitude(nh);

  int64_t sinceDeflation = 0;
  for (int32_T i = ihi; i >= ilo;) {
    int32_T l = ilo;
    bool split = false;
    for (int64_t its = 0; its <= iterationLimit; ++its) {
      int32_T k = i;
      while (k > l && !negligibleSubdiagonal(h, k, ilo, ihi, smallNum)) --k;
      l = k;
      if (l > ilo) h(l, l - 1) = 0.0;
      if (l >= i - 1) {
        split = true;
        break;
      }
      ++sinceDeflation;

      const Shifts shifts = stepShifts(h, i, l, sinceDeflation);
      const real_T rt1r = shifts.rt1r;
      const real_T rt1i = shifts.rt1i;
      const real_T rt2r = shifts.rt2r;
      const real_T rt2i = shifts.rt2i;

      // The first column of the double-shift polynomial, from the lowest
      // row m where starting the step leaves h(m, m-1) negligible.
      real_T v[3];
      int32_T m = i - 2;
      for (;; --m) {
        real_T h21s = h(m + 1, m);
        real_T s = std::fabs(h(m, m) - rt2r) + std::fabs(rt2i) + std::fabs(h21s);
        h21s = h(m + 1, m) / s;
        v[0] = h21s * h(m, m + 1) + (h(m, m) - rt1r) * ((h(m, m) - rt2r) / s) - rt1i * (rt2i / s);
        v[1] = h21s * (h(m, m) + h(m + 1, m + 1) - rt1r - rt2r);
        v[2] = h21s * h(m + 2, m + 1);
        s = std::fabs(v[0]) + std::fabs(v[1]) + std::fabs(v[2]);
        v[0] = v[0] / s;
        v[1] = v[1] / s;
        v[2] = v[2] / s;
        if (m == l) break;
        const real_T h00 = std::fabs(h(m, m - 1)) * (std::fabs(v[1]) + std::fabs(v[2]));
        const real_T h01 =
            kUlp * std::fabs(v[0]) *
            (std::fabs(h(m - 1, m - 1)) + std::fabs(h(m, m)) + std::fabs(h(m + 1, m + 1)));
        if (h00 <= h01) break;
      }

      // The double-shift step: a bulge made at row m and chased to row i,
      // by reflectors of order 3 and one of order 2 at the end.
      for (int32_T k = m; k <= i - 1; ++k) {
        const bool three = k < i - 1;
        if (k > m) {
          v[0] = h(k, k - 1);
          v[1] = h(k + 1, k - 1);
          if (three) v[2] = h(k + 2, k - 1);
        }
        // Orders as constants, so that the inline reflector unrolls.
        const real_T t1 = three ? householderReflector(3, v) : householderReflector(2, v);
        if (k > m) {
          h(k, k - 1) = v[0];
          h(k + 1, k - 1) = 0.0;
          if (three) h(k + 2, k - 1) = 0.0;
        } else if (m > l) {
          // Not -h(k, k-1): that is wrong when v[1] and v[2] underflow.
          h(k, k - 1) = h(k, k - 1) * (1.0 - t1);
        }
        const real_T v2 = v[1];
        const real_T t2 = t1 * v2;
        real_T* const c0 = &h(1, k);
        real_T* const c1 = c0 + ld;
        if (three) {
          const real_T v3 = v[2];
          const real_T t3 = t1 * v3;
          for (int32_T j = k; j <= i; ++j) {
            real_T* const x = &h(k, j);
            const real_T sum = x[0] + v2 * x[1] + v3 * x[2];
            x[0] = x[0] - sum * t1;
            x[1] = x[1] - sum * t2;
            x[2] = x[2] - sum * t3;
          }
          real_T* const c2 = c1 + ld;
          const int32_T last = k + 3 < i ? k + 3 : i;
          for (int32_T j = l - 1; j < last; ++j) {
            const real_T sum = c0[j] + v2 * c1[j] + v3 * c2[j];
            c0[j] = c0[j] - sum * t1;
            c1[j] = c1[j] - sum * t2;
            c2[j] = c2[j] - sum * t3;
          }
        } else {
          for (int32_T j = k; j <= i; ++j) {
            real_T* const x = &h(k, j);
            const real_T sum = x[0] + v2 * x[1];
            x[0] = x[0] - sum * t1;
            x[1] = x[1] - sum * t2;
          }
          for (int32_T j = l - 1; j < i; ++j) {
            const real_T sum = c0[j] + v2 * c1[j];
            c0[j] = c0[j] - sum * t1;
            c1[j] = c1[j] - sum * t2;
          }
        }
      }
    }
    if (!split) return false;

    storeSplitBlock(h, i, l, wr, wi);
    sinceDeflation = 0;
    i = l - 1;
  }
  return true;
}
