// Reading a number from text as the standard VARIANT conversion of a
// locale reads a real number or a currency amount (not part of the layer's
// public interface).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/win/locale_data.h"

namespace win_detail {

// The parts of a number text, in plain ASCII.
struct NumberParts {
  bool negative = false;
  std::string intDigits;
  std::string fracDigits;
  bool hasExponent = false;
  int exponentSign = 1;
  std::string exponentDigits;
  // A hexadecimal ("&H") or octal ("&O") number: its value, no other part.
  bool based = false;
  uint64_t basedValue = 0;

  // "-12.5" without the exponent; "0" for no integer digits.
  std::string Plain() const;
  std::string WithExponent() const;
  bool IntegerPartIsZero() const;
};

// Reads an exponent ("e" or "E", an optional sign, digits) at s[*at] into
// `out`, moving *at past it; true also when there is none, false for an
// "e" without digits.
bool ReadExponent(std::string_view s, size_t* at, NumberParts* out);

enum class NumberRead { kRead, kNotNumber, kTooLarge };

// Reads `text` under `locale`: blanks (also no-break spaces) around; one
// sign ("+", "-" or the locale's negative sign) before or after the digits,
// or parentheses around them for a negative; the locale's currency symbol
// once, before or after; digits with the locale's thousands separators
// between them, the locale's decimal separator or "." as decimal point,
// and an optional exponent ("e", sign, digits). Where the locale's
// thousands separator is "." a "." is never the decimal point. Or, alone
// between blanks, "&H" with hex digits or "&O" with octal digits
// (kTooLarge past 64 bits).
NumberRead ReadLocaleNumber(std::string_view text, const LocaleFormats& locale, NumberParts* out);

}  // namespace win_detail
