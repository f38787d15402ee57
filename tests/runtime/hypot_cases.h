// Pairs where a hypot is easily rounded wrongly, with the correctly rounded
// results (GNU MPFR's mpfr_hypot, checked again by hypot_mpfr_test).
#pragma once

#include <cmath>

// One pair and its correctly rounded result. A plain == is not enough to compare with expected:
// NaN is unequal to itself, and +0 equals -0, so the sign of a zero result needs a look of its
// own.
struct HypotCase {
  // Either argument may be negative, zero, infinite or NaN; the signs must not affect the result.
  double x;
  double y;
  // Written in hexadecimal so that the literal is the exact double, with no decimal rounding.
  // HUGE_VAL stands both for an infinite argument's result and for overflow.
  double expected;
  const char* what;
};

// The extreme rows defeat a plain sqrt(x*x + y*y): for 2^1023 twice the squares overflow though
// the result is finite, and for subnormals they underflow to zero. The ratio rows sit beside a
// midpoint: 1 with 2^-26 gives slightly less than 1 + 2^-53 and rounds to 1, while the next larger
// y passes the midpoint and rounds to 1 + 2^-52. In the first midpoint triple x is 2^27 + 1, y is
// 2^53 + 2^27 and the exact root is y + 1, halfway between two doubles, so the tie goes to the
// even one, y. Infinity wins over NaN, as the C standard has it.
inline const HypotCase hypot_cases[] = {
    {0x0.0000000000001p-1022, 0x0.0000000000001p-1022, 0x0.0000000000001p-1022, "smallest subnormals"},
    {0x0.0000000000003p-1022, 0x0.0000000000004p-1022, 0x0.0000000000005p-1022, "3-4-5 in subnormal units"},
    {0x0.0000000000001p-1022, 0x1p-1022, 0x1p-1022, "smallest subnormal beside the smallest normal"},
    {0x0.fffffffffffffp-1022, 0x0.fffffffffffffp-1022, 0x1.6a09e667f3bcbp-1022, "largest subnormals, normal result"},
    {0x0.8000000000001p-1022, 0x0.7ffffffffffffp-1022, 0x0.b504f333f9de6p-1022, "subnormals, result near 2^-1022"},
    {0x0.00000000048d1p-1022, -0x0.00000000003ep-1022, 0x0.00000000048ebp-1022, "subnormals of different size"},
    {0x1p-1000, 0x1p-1020, 0x1.00000000008p-1000, "tiny normals"},
    {0x1.fffffffffffffp+1023, 0x1.fffffffffffffp+1023, HUGE_VAL, "largest doubles: overflows"},
    {0x1.fffffffffffffp+1023, 0x1p+0, 0x1.fffffffffffffp+1023, "largest double with one"},
    {0x1p+1023, 0x1p+1023, 0x1.6a09e667f3bcdp+1023, "2^1023 twice: just finite"},
    {0x1.6a09e667f3bccp+1023, 0x1p+0, 0x1.6a09e667f3bccp+1023, "near the largest"},
    {0x1.fffffffffffffp+1023, 0x1p+997, 0x1.fffffffffffffp+1023, "largest with a small second argument"},
    {0x1.6a09e667f3bcdp+1022, 0x1.6a09e667f3bcdp+1022, 0x1p+1023, "equal, result near the largest"},
    {0x0p+0, 0x0p+0, 0x0p+0, "zeros"},
    {-0x0p+0, -0x0p+0, 0x0p+0, "negative zeros give +0"},
    {0x0p+0, -0x1.8p+1, 0x1.8p+1, "one zero"},
    {0x0.0000000000001p-1022, 0x0p+0, 0x0.0000000000001p-1022, "subnormal and zero"},
    {HUGE_VAL, 0x0p+0, HUGE_VAL, "infinite and zero"},
    {-HUGE_VAL, 0x1p+0, HUGE_VAL, "negative infinity"},
    {HUGE_VAL, NAN, HUGE_VAL, "infinity with NaN"},
    {NAN, -HUGE_VAL, HUGE_VAL, "NaN with infinity"},
    {0x1p+0, 0x1p+0, 0x1.6a09e667f3bcdp+0, "equal ones"},
    {0x1.5555555555555p-2, 0x1.5555555555555p-2, 0x1.e2b7dddfefa66p-2, "equal thirds"},
    {-0x1.dp+2, 0x1.dp+2, 0x1.4818f8ce34e31p+3, "equal magnitudes, signs differ"},
    {0x1.8p+1, 0x1p+2, 0x1.4p+2, "3-4-5"},
    {0x1.4p+2, -0x1.8p+3, 0x1.ap+3, "5-12-13"},
    {0x1.8p-599, 0x1p-598, 0x1.4p-598, "3-4-5 scaled down"},
    {0x1.8p+901, 0x1p+902, 0x1.4p+902, "3-4-5 scaled up"},
    {0x1.0000002p+27, 0x1.0000004p+53, 0x1.0000004p+53, "triple whose hypotenuse is a midpoint (tie to even)"},
    {0x1.000c0e6p+27, 0x1.00181d5159ceap+53, 0x1.00181d5159ceap+53, "another midpoint triple"},
    {0x1.0000002p-673, 0x1.0000004p-647, 0x1.0000004p-647, "midpoint triple scaled down"},
    {0x1.000c0e6p+927, 0x1.00181d5159ceap+953, 0x1.00181d5159ceap+953, "midpoint triple scaled up"},
    {0x1p+0, 0x1p-27, 0x1p+0, "ratio 2^27"},
    {0x1p+0, 0x1p-26, 0x1p+0, "ratio 2^26: just below a midpoint"},
    {0x1p+0, 0x1.0000000000001p-26, 0x1.0000000000001p+0, "just above ratio 2^-26: just above a midpoint"},
    {0x1p+0, 0x1.fffffffffffffp-27, 0x1p+0, "below ratio 2^-26"},
    {0x1.fffffffffffffp+0, 0x1p-26, 0x1.fffffffffffffp+0, "ratio near 2^27, top of the binade"},
    {0x1.0000000000001p+0, 0x1.6a09e667f3bcdp-27, 0x1.0000000000001p+0, "ratio near 2^27"},
    {0x1p-27, 0x1p+0, 0x1p+0, "ratio 2^-27"},
    {0x1p-28, 0x1p+0, 0x1p+0, "ratio 2^-28"},
    {0x1.8p-28, 0x1p+0, 0x1p+0, "ratio near 2^-28"},
    {0x1p+0, 0x1p-31, 0x1p+0, "ratio beyond 2^30"},
    {0x1.e0a1d9e28b9cep-1, 0x1.5b1a62f4ca5b1p-2, 0x1.ff019f581658bp-1, "modulus near one"},
    {0x1.3333333333333p-1, 0x1.999999999999ap-1, 0x1p+0, "decimal 3-4-5"},
    {0x1.4400000000002p+0, 0x1.2000000000001p-26, 0x1.4400000000003p+0, "root 2^-157 above a midpoint"},
    {0x1.e3ffffffffffdp+0, 0x1.5ffffffffffffp-26, 0x1.e3ffffffffffep+0, "root 2^-157 above a midpoint, odd below"},
    {0x1.5200000000008p-547, 0x1.a000000000005p-574, 0x1.5200000000008p-547, "ratio near 2^26, scaled down"},
    {NAN, 1.0, NAN, "NaN with a number"},
    {0.0, NAN, NAN, "zero with NaN"},
};
