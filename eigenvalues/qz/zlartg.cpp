// eml_matlab_zlartg: generates a complex plane rotation.
//
// Given f and g, computes the real cosine c, the complex sine s and r with
//   [ c        s ] [ f ]   [ r ]
//   [ -conj(s) c ] [ g ] = [ 0 ].
// Arguments whose larger component is at least 2^458 or at most 2^-458
// are scaled by powers of 2^458 first, so no square is formed that could
// overflow or underflow; r is scaled back at the end. A very small f
// (|f|^2 <= max(|g|^2, 1) * 2^-969) takes a separate branch that does not
// divide by |f|. Fixed power-of-two thresholds stand in for the
// machine-derived ones, so the results are the same on every platform.
// Cannot fail: every square root is taken of a sum of squares.
#include "eigenvalues/qz/qz.h"

namespace {

constexpr real_T kBig = 0x1p458;    // 7.442828536787015e137
constexpr real_T kSmall = 0x1p-458; // 1.3435752215134178e-138
constexpr real_T kTiny = 0x1p-969;  // 2.004168360008973e-292

real_T amax(const creal_T& x) {
  const real_T re = muDoubleScalarAbs(x.re);
  const real_T im = muDoubleScalarAbs(x.im);
  return re > im ? re : im;
}

// One scaling step of f, g and their larger component by `factor`.
void scaleBoth(creal_T& fs, creal_T& gs, real_T& scale, real_T factor) {
  fs.re *= factor;
  fs.im *= factor;
  gs.re *= factor;
  gs.im *= factor;
  scale *= factor;
}

}  // namespace

void eml_matlab_zlartg(const creal_T& f, const creal_T& g, real_T* c, creal_T* s, creal_T* r) {
  const real_T fmax = amax(f);
  const real_T gmax = amax(g);
  real_T scale = fmax > gmax ? fmax : gmax;
  creal_T fs = f;
  creal_T gs = g;
  int32_T count = 0;
  if (scale >= kBig) {
    do {
      scaleBoth(fs, gs, scale, kSmall);
      ++count;
    } while (scale >= kBig);
  } else if (scale <= kSmall) {
    if (g.re == 0.0 && g.im == 0.0) {
      *c = 1.0;
      *s = creal_T{0.0, 0.0};
      *r = f;
      return;
    }
    do {
      scaleBoth(fs, gs, scale, kBig);
      --count;
    } while (scale <= kSmall);
  }

  const real_T f2 = fs.re * fs.re + fs.im * fs.im;
  const real_T g2 = gs.re * gs.re + gs.im * gs.im;
  const real_T g2floor = g2 > 1.0 ? g2 : 1.0;
  if (f2 <= g2floor * kTiny) {
    // f is negligible against g.
    if (f.re == 0.0 && f.im == 0.0) {
      *c = 0.0;
      *r = creal_T{muDoubleScalarHypot(g.re, g.im), 0.0};
      const real_T dd = muDoubleScalarHypot(gs.re, gs.im);
      *s = creal_T{gs.re / dd, -gs.im / dd};
      return;
    }
    const real_T f2s = muDoubleScalarHypot(fs.re, fs.im);
    const real_T g2s = muDoubleScalarSqrt(g2);
    *c = f2s / g2s;
    creal_T ff;
    if (amax(f) > 1.0) {
      const real_T dd = muDoubleScalarHypot(f.re, f.im);
      ff = creal_T{f.re / dd, f.im / dd};
    } else {
      const real_T dr = kBig * f.re;
      const real_T di = kBig * f.im;
      const real_T dd = muDoubleScalarHypot(dr, di);
      ff = creal_T{dr / dd, di / dd};
    }
    const creal_T u = {gs.re / g2s, -gs.im / g2s};
    *s = creal_T{u.re * ff.re - u.im * ff.im, u.re * ff.im + u.im * ff.re};
    *r = creal_T{(s->re * g.re - s->im * g.im) + f.re * *c,
                 (g.re * s->im + g.im * s->re) + *c * f.im};
    return;
  }

  // Formed in locals and stored last: the results may lie where f and g do.
  const real_T f2s = muDoubleScalarSqrt(g2 / f2 + 1.0);
  creal_T rotated = {f2s * fs.re, f2s * fs.im};
  const real_T cosine = 1.0 / f2s;
  const real_T dd = f2 + g2;
  const real_T rre = rotated.re / dd;
  const real_T rim = rotated.im / dd;
  const creal_T sine = {gs.re * rre + gs.im * rim, gs.re * rim - gs.im * rre};
  for (; count > 0; --count) {
    rotated.re *= kBig;
    rotated.im *= kBig;
  }
  for (; count < 0; ++count) {
    rotated.re *= kSmall;
    rotated.im *= kSmall;
  }
  *c = cosine;
  *s = sine;
  *r = rotated;
}

void eml_matlab_zlartg(const creal_T& f, const creal_T& g, real_T* c, creal_T* s) {
  creal_T r;
  eml_matlab_zlartg(f, g, c, s, &r);
}
