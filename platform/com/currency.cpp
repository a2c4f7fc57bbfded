// Currency (CY): a 64-bit count of ten-thousandths, with exact decimal texts.
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/com/variant.h"
#include "platform/com/variant_text.h"

namespace {

constexpr int64_t kScale = 10000;

// Rounds to the nearest integer, ties to the even neighbour; the caller
// checks the range first.
double RoundHalfEven(double d) {
  double f = std::floor(d);
  double diff = d - f;
  if (diff > 0.5 || (diff == 0.5 && std::fmod(f, 2.0) != 0)) f += 1;
  return f;
}

}  // namespace

CY CurrencyFromDouble(double d) {
  CY c{};
  double scaled = d * double(kScale);
  // 2^63 is exactly representable; anything at or beyond it (or NaN)
  // saturates rather than invoking an undefined conversion.
  constexpr double kLimit = 9223372036854775808.0;
  if (std::isnan(scaled)) return c;
  double r = RoundHalfEven(scaled);
  if (r >= kLimit)
    c.int64 = std::numeric_limits<int64_t>::max();
  else if (r < -kLimit)
    c.int64 = std::numeric_limits<int64_t>::min();
  else
    c.int64 = int64_t(r);
  return c;
}

double CurrencyToDouble(CY c) { return double(c.int64) / double(kScale); }

std::string CurrencyToPlainText(CY c) { return variant_text::CurrencyTextWith(c, "."); }

bool CurrencyFromPlainText(const std::string& text, CY* out) {
  if (!out) return false;
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  // The magnitude in ten-thousandths, unsigned, up to 2^63 (which only the
  // negative range reaches): each integer digit adds digit * 10000.
  constexpr uint64_t kCeiling = uint64_t(1) << 63;
  uint64_t units = 0;
  bool anyDigit = false;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    anyDigit = true;
    uint64_t digit = uint64_t(text[i] - '0');
    if (units > (kCeiling - digit * kScale) / 10) return false;
    units = units * 10 + digit * kScale;
  }
  uint64_t fracUnits = 0;
  int fracDigits = 0;
  int roundDigit = -1;
  bool beyondNonZero = false;
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
      anyDigit = true;
      int digit = text[i] - '0';
      if (fracDigits < 4) {
        fracUnits = fracUnits * 10 + uint64_t(digit);
        ++fracDigits;
      } else if (roundDigit < 0) {
        roundDigit = digit;
      } else if (digit) {
        beyondNonZero = true;
      }
    }
  }
  if (!anyDigit || i != text.size()) return false;
  for (; fracDigits < 4; ++fracDigits) fracUnits *= 10;
  // Round the fifth decimal and beyond: half to even, as the other
  // conversions to currency do.
  bool up = roundDigit > 5 || (roundDigit == 5 && (beyondNonZero || (fracUnits & 1)));
  uint64_t total = units + fracUnits + (up ? 1 : 0);
  if (total > kCeiling || (!negative && total == kCeiling)) return false;
  out->int64 = negative ? int64_t(uint64_t(0) - total) : int64_t(total);
  return true;
}
