// standardizeSchurBlock: the standard form of a real 2 x 2 block and its
// eigenvalues.
//
// A rotation [cs -sn; sn cs] brings [a b; c d] to [a' b'; 0 d'] when the
// eigenvalues are real, and otherwise to [a' b'; c' a'] with b' c' < 0,
// whose eigenvalues are a' +- i sqrt(|b'|) sqrt(|c'|). Blocks with c = 0,
// with b = 0 (a swap) or already standard are left as they are. When the
// discriminant is of the order of the rounding error the diagonal is made
// equal first and the sign pattern then decides. The rotation itself is
// not wanted, only the block. Cannot fail.
#include <cmath>

#include "eigenvalues/hessenberg_qr/real_eigenvalue_steps.h"
#include "runtime/math/correctly_rounded_hypot.h"

namespace {

constexpr real_T kEps = 0x1p-52;        // the precision: eps times the base
constexpr real_T kSafeMin2 = 0x1p-485;  // 2^(trunc(log2(2^-1022 / 2^-52) / 2))
constexpr real_T kSafeMax2 = 0x1p485;
constexpr real_T kMultiple = 4.0;

real_T withSignOf(real_T magnitude, real_T sign) {
  const real_T m = std::fabs(magnitude);
  return sign < 0.0 ? -m : m;
}

}  // namespace

void standardizeSchurBlock(real_T* pa, real_T* pb, real_T* pc, real_T* pd, real_T* rt1r,
                           real_T* rt1i, real_T* rt2r, real_T* rt2i) {
  real_T a = *pa;
  real_T b = *pb;
  real_T c = *pc;
  real_T d = *pd;
  const bool standard = c == 0.0 || (b != 0.0 && a - d == 0.0 && (b < 0.0) != (c < 0.0));
  if (standard) {
    // Nothing to do: upper triangular, or equal diagonal and a complex pair.
  } else if (b == 0.0) {
    const real_T temp = d;
    d = a;
    a = temp;
    b = -c;
    c = 0.0;
  } else {
    real_T temp = a - d;
    real_T p = 0.5 * temp;
    const real_T bcmax = std::fabs(b) > std::fabs(c) ? std::fabs(b) : std::fabs(c);
    const real_T bcmis = (std::fabs(b) < std::fabs(c) ? std::fabs(b) : std::fabs(c)) *
                         withSignOf(1.0, b) * withSignOf(1.0, c);
    real_T scale = std::fabs(p) > bcmax ? std::fabs(p) : bcmax;
    real_T z = (p / scale) * p + (bcmax / scale) * bcmis;
    if (z >= kMultiple * kEps) {
      // Real eigenvalues.
      z = p + withSignOf(std::sqrt(scale) * std::sqrt(z), p);
      a = d + z;
      d = d - (bcmax / z) * bcmis;
      b = b - c;
      c = 0.0;
    } else {
      // Complex or nearly equal real eigenvalues: make the diagonal equal.
      real_T sigma = b + c;
      for (int count = 1; count <= 20; ++count) {
        scale = std::fabs(temp) > std::fabs(sigma) ? std::fabs(temp) : std::fabs(sigma);
        if (scale >= kSafeMax2) {
          sigma *= kSafeMin2;
          temp *= kSafeMin2;
        } else if (scale <= kSafeMin2) {
          sigma *= kSafeMax2;
          temp *= kSafeMax2;
        } else {
          break;
        }
      }
      p = 0.5 * temp;
      real_T tau = correctly_rounded_hypot(sigma, temp);
      real_T cs = std::sqrt(0.5 * (1.0 + std::fabs(sigma) / tau));
      real_T sn = -(p / (tau * cs)) * withSignOf(1.0, sigma);
      // [aa bb; cc dd] = [a b; c d] [cs -sn; sn cs]
      const real_T aa = a * cs + b * sn;
      const real_T bb = -a * sn + b * cs;
      const real_T cc = c * cs + d * sn;
      const real_T dd = -c * sn + d * cs;
      // [a b; c d] = [cs sn; -sn cs] [aa bb; cc dd]
      b = bb * cs + dd * sn;
      c = -aa * sn + cc * cs;
      temp = 0.5 * ((aa * cs + cc * sn) + (-bb * sn + dd * cs));
      a = temp;
      d = temp;
      if (c != 0.0) {
        if (b != 0.0) {
          if ((b < 0.0) == (c < 0.0)) {
            // Real eigenvalues after all: reduce to upper triangular form.
            const real_T sab = std::sqrt(std::fabs(b));
            const real_T sac = std::sqrt(std::fabs(c));
            p = withSignOf(sab * sac, c);
            a = temp + p;
            d = temp - p;
            b = b - c;
            c = 0.0;
          }
        } else {
          b = -c;
          c = 0.0;
        }
      }
    }
  }
  *pa = a;
  *pb = b;
  *pc = c;
  *pd = d;
  *rt1r = a;
  *rt2r = d;
  if (c == 0.0) {
    *rt1i = 0.0;
    *rt2i = 0.0;
  } else {
    *rt1i = std::sqrt(std::fabs(b)) * std::sqrt(std::fabs(c));
    *rt2i = -*rt1i;
  }
}
