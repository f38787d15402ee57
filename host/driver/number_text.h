// Doubles as text, the same on every platform: parsed and written by the
// C++ library's own conversions, never by the C runtime's, whose printf
// and strtod differ from system to system.
#pragma once

#include <string>

namespace mexhost {

// Decimal ("0.1" is the double nearest to it) or exact hexadecimal,
// printed only by --hex ("0x1.8p-1", sign and all).
enum class Digits { Decimal, Hex };

// A decimal or C99 hexadecimal floating literal ("2.5", "-0x1.8p-1"), or
// "Inf", "-Inf", "NaN". Throws std::invalid_argument on anything else.
double parseNumber(const std::string& token);

// 17 significant digits, or the exact hexadecimal form; infinities as
// "Inf"/"-Inf" and every NaN as "NaN".
std::string formatNumber(double value, Digits digits);

}  // namespace mexhost
