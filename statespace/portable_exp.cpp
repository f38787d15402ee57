#include "statespace/portable_exp.h"

#include <cmath>
#include <cstdint>
#include <cstring>

real_T portableExp(real_T x) {
  constexpr double kLn2High = 6.93147180369123816490e-01;
  constexpr double kLn2Low = 1.90821492927058770002e-10;
  constexpr double kInverseLn2 = 1.44269504088896338700e+00;
  constexpr double kLargest = 7.09782712893383973096e+02;    // log of the largest double
  constexpr double kSmallestNormal = -7.08396418532264106224e+02;  // log 2^-1022
  constexpr double P1 = 1.66666666666666019037e-01;
  constexpr double P2 = -2.77777777770155933842e-03;
  constexpr double P3 = 6.61375632143793436117e-05;
  constexpr double P4 = -1.65339022054652515390e-06;
  constexpr double P5 = 4.13813679705723846039e-08;
  if (std::isnan(x)) return x;
  if (x > kLargest) return HUGE_VAL;
  if (x < kSmallestNormal) return 0.0;
  // x / ln2 rounded to the nearest whole number: adding and subtracting
  // 1.5 * 2^52 leaves no fraction bits.
  constexpr double kRounder = 6755399441055744.0;
  const double k = (x * kInverseLn2 + kRounder) - kRounder;
  const double high = x - k * kLn2High;
  const double low = k * kLn2Low;
  const double r = high - low;
  const double t = r * r;
  const double c = r - t * (P1 + t * (P2 + t * (P3 + t * (P4 + t * P5))));
  const double y = 1.0 - ((low - (r * c) / (2.0 - c)) - high);
  // 2^k from its bits; 2^1024 is not a double, so the top of the range
  // scales in two steps.
  const int64_t e = int64_t(k);
  const uint64_t bits = uint64_t(e == 1024 ? 1023 + 1023 : e + 1023) << 52;
  double scale = 0.0;
  std::memcpy(&scale, &bits, sizeof scale);
  return e == 1024 ? (y * 2.0) * scale : y * scale;
}
