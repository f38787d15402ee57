/*
 * Converts between doubles and text with from_chars and to_chars. Both directions handle the sign
 * and the "0x" prefix themselves and leave the digits to the library, so a finite value written in
 * hexadecimal by formatNumber reads back through parseNumber unchanged.
 */
#include "number_text.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace mexhost {

double parseNumber(const std::string& token) {
  const bool negative = !token.empty() && token[0] == '-';
  const size_t start = !token.empty() && (token[0] == '-' || token[0] == '+') ? 1 : 0;
  const std::string body = token.substr(start);
  double magnitude = 0.0;
  if (body == "Inf" || body == "inf") {
    magnitude = HUGE_VAL;
  } else if (body == "NaN" || body == "nan") {
    magnitude = NAN;
  } else {
    const bool hex = body.size() > 2 && body[0] == '0' && (body[1] == 'x' || body[1] == 'X');
    // from_chars takes hexadecimal digits without their prefix. With an empty token, first points
    // at the terminating null and the conversion fails.
    const char* first = body.c_str() + (hex ? 2 : 0);
    const char* last = body.c_str() + body.size();
    // from_chars takes no sign of its own here: a second one is an error.
    const auto [end, error] =
        *first == '-' || *first == '+'
            ? std::from_chars_result{first, std::errc::invalid_argument}
            : std::from_chars(first, last, magnitude,
                              hex ? std::chars_format::hex : std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
      throw std::invalid_argument("number out of the double range: " + token);
    }
    // A stop before last means text was left over, as in "2.5x".
    if (error != std::errc() || end != last) throw std::invalid_argument("not a number: " + token);
  }
  // Negating at the end also turns "-0" into negative zero.
  return negative ? -magnitude : magnitude;
}

std::string formatNumber(double value, Digits digits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Inf" : "Inf";
  char text[64];
  char* const first = text + 1;  // room for the sign before "0x"
  std::to_chars_result written =
      digits == Digits::Hex
          ? std::to_chars(first, std::end(text), std::fabs(value), std::chars_format::hex)
          : std::to_chars(first, std::end(text), std::fabs(value), std::chars_format::general, 17);
  std::string result(first, written.ptr);
  if (digits == Digits::Hex) result = "0x" + result;
  // For -0.75 the digits "1.8p-1" become "0x1.8p-1", then "-0x1.8p-1"; signbit also keeps the
  // minus of negative zero.
  return std::signbit(value) ? "-" + result : result;
}

}  // namespace mexhost
