// A number text is read as signs and symbols before the digits, the digits,
// and signs and symbols after them.
#include "platform/win/locale_number_reader.h"

#include <algorithm>
#include <array>

namespace win_detail {
namespace {

constexpr std::string_view kNoBreakSpace = "\xC2\xA0";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

size_t SkipBlanks(std::string_view s, size_t i) {
  while (i < s.size()) {
    const char c = s[i];
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      ++i;
    } else if (s.substr(i).starts_with(kNoBreakSpace)) {
      i += kNoBreakSpace.size();
    } else {
      break;
    }
  }
  return i;
}

// The value of a hexadecimal or octal digit, or -1.
int DigitValue(char c, int base) {
  int v = -1;
  if (IsDigit(c)) {
    v = c - '0';
  } else if (c >= 'a' && c <= 'f') {
    v = c - 'a' + 10;
  } else if (c >= 'A' && c <= 'F') {
    v = c - 'A' + 10;
  }
  return v < base ? v : -1;
}

// "&H..." or "&O..." from s[i] (the "&") to the end but for blanks.
NumberRead ReadBased(std::string_view s, size_t i, NumberParts* out) {
  if (i + 1 >= s.size()) return NumberRead::kNotNumber;
  const char kind = s[i + 1];
  const int base = kind == 'h' || kind == 'H' ? 16 : kind == 'o' || kind == 'O' ? 8 : 0;
  if (base == 0) return NumberRead::kNotNumber;
  i += 2;
  const size_t first = i;
  uint64_t value = 0;
  bool tooLarge = false;
  for (int d; i < s.size() && (d = DigitValue(s[i], base)) >= 0; ++i) {
    if (value > (UINT64_MAX - uint64_t(d)) / uint64_t(base)) tooLarge = true;
    value = value * uint64_t(base) + uint64_t(d);
  }
  if (i == first || SkipBlanks(s, i) != s.size()) return NumberRead::kNotNumber;
  if (tooLarge) return NumberRead::kTooLarge;
  out->based = true;
  out->basedValue = value;
  return NumberRead::kRead;
}

// The signs, separators and symbol of the locale that a number may hold.
struct NumberSigns {
  std::string_view negative;
  std::string_view symbol;
  std::array<std::string_view, 3> decimals;  // empty entries unused
  std::array<std::string_view, 2> thousands;
};

NumberSigns SignsFor(const LocaleFormats& locale) {
  NumberSigns signs;
  signs.negative = locale.negativeSign.empty() ? std::string_view("-") : locale.negativeSign;
  signs.symbol = locale.currencySymbol;
  const std::string_view numberThousands = locale.number.thousandSep;
  const std::string_view moneyThousands = locale.currency.thousandSep;
  const std::string_view decimal =
      locale.number.decimalSep.empty() ? std::string_view(".") : locale.number.decimalSep;
  // A point is also read as the decimal point, unless the locale separates
  // thousands with it: then it is only ever a thousands separator ("1.000"
  // is a thousand, "1.5" fifteen), as amounts of such a locale are written.
  const bool pointIsDecimal = numberThousands != "." && moneyThousands != ".";
  signs.decimals = {decimal, locale.currency.decimalSep,
                    pointIsDecimal ? std::string_view(".") : std::string_view()};
  for (size_t k = 0; k < signs.thousands.size(); ++k) {
    const std::string_view sep = k == 0 ? numberThousands : moneyThousands;
    const bool isDecimal =
        std::find(signs.decimals.begin(), signs.decimals.end(), sep) != signs.decimals.end();
    if (!isDecimal) signs.thousands[k] = sep;
  }
  return signs;
}

// The length of the first non-empty candidate that `s` starts with; 0 for none.
template <size_t N>
size_t StartsWithAny(std::string_view s, const std::array<std::string_view, N>& candidates) {
  for (std::string_view c : candidates) {
    if (!c.empty() && s.starts_with(c)) return c.size();
  }
  return 0;
}

// The signs and symbol read around the digits.
struct Marks {
  bool sign = false;
  bool negative = false;
  bool openParen = false;
  bool closeParen = false;
  bool symbol = false;

  // Takes one mark at the start of `s`; answers its length, 0 for none.
  size_t Take(std::string_view s, const NumberSigns& signs, bool beforeDigits) {
    if (s.empty()) return 0;
    if (beforeDigits && s[0] == '(' && !openParen && !sign) {
      openParen = true;
      return 1;
    }
    if (!beforeDigits && s[0] == ')' && openParen && !closeParen) {
      closeParen = true;
      return 1;
    }
    if (!sign && !openParen) {
      if (s[0] == '+') {
        sign = true;
        return 1;
      }
      if (s.starts_with(signs.negative)) {
        sign = negative = true;
        return signs.negative.size();
      }
    }
    if (!symbol && !signs.symbol.empty() && s.starts_with(signs.symbol)) {
      symbol = true;
      return signs.symbol.size();
    }
    return 0;
  }
};

// Takes the marks (and blanks) from s[i] on; answers the index after them.
size_t TakeMarks(std::string_view s, size_t i, const NumberSigns& signs, bool beforeDigits,
                 Marks* marks) {
  while ((i = SkipBlanks(s, i)) < s.size()) {
    const size_t n = marks->Take(s.substr(i), signs, beforeDigits);
    if (n == 0) break;
    i += n;
  }
  return i;
}

// The digits, decimal point and exponent from s[*i]; false when there is
// no digit or the exponent has none.
bool ReadDigits(std::string_view s, size_t* at, const NumberSigns& signs, NumberParts* out) {
  size_t i = *at;
  bool fraction = false;
  while (i < s.size()) {
    const char c = s[i];
    if (IsDigit(c)) {
      (fraction ? out->fracDigits : out->intDigits) += c;
      ++i;
      continue;
    }
    const std::string_view rest = s.substr(i);
    if (!fraction) {
      if (size_t n = StartsWithAny(rest, signs.decimals); n > 0) {
        fraction = true;
        i += n;
        continue;
      }
      const size_t n = StartsWithAny(rest, signs.thousands);
      // Only between two digits of the integer part.
      if (n > 0 && !out->intDigits.empty() && IsDigit(s[i - 1]) && i + n < s.size() &&
          IsDigit(s[i + n])) {
        i += n;
        continue;
      }
    }
    break;
  }
  if (out->intDigits.empty() && out->fracDigits.empty()) return false;
  *at = i;
  return ReadExponent(s, at, out);
}

}  // namespace

bool ReadExponent(std::string_view s, size_t* at, NumberParts* out) {
  size_t i = *at;
  if (i >= s.size() || (s[i] != 'e' && s[i] != 'E')) return true;
  out->hasExponent = true;
  ++i;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    out->exponentSign = s[i] == '-' ? -1 : 1;
    ++i;
  }
  while (i < s.size() && IsDigit(s[i])) out->exponentDigits += s[i++];
  *at = i;
  return !out->exponentDigits.empty();
}

std::string NumberParts::Plain() const {
  std::string s = negative ? "-" : "";
  s += intDigits.empty() ? "0" : intDigits;
  if (!fracDigits.empty()) s += "." + fracDigits;
  return s;
}

std::string NumberParts::WithExponent() const {
  std::string s = Plain();
  if (hasExponent) s += (exponentSign < 0 ? "e-" : "e") + exponentDigits;
  return s;
}

bool NumberParts::IntegerPartIsZero() const {
  return intDigits.find_first_not_of('0') == std::string::npos;
}

NumberRead ReadLocaleNumber(std::string_view s, const LocaleFormats& locale, NumberParts* out) {
  size_t i = SkipBlanks(s, 0);
  if (i < s.size() && s[i] == '&') return ReadBased(s, i, out);
  const NumberSigns signs = SignsFor(locale);
  Marks marks;
  i = TakeMarks(s, i, signs, true, &marks);
  if (!ReadDigits(s, &i, signs, out)) return NumberRead::kNotNumber;
  i = TakeMarks(s, i, signs, false, &marks);
  if (i != s.size() || marks.openParen != marks.closeParen) return NumberRead::kNotNumber;
  out->negative = marks.negative || marks.openParen;
  return NumberRead::kRead;
}

}  // namespace win_detail
