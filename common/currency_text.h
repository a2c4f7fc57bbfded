// Currency text in the user's locale.
#pragma once
#include <string>

// Reads `number` the local way (monetary thousands separators dropped, the
// monetary decimal separator taken as the point; leading white space
// ignored) and formats it with the user's default currency format. Empty
// when the text is not a number. At most 127 characters.
std::string FormatCurrencyText(std::string number);

// The user locale's monetary separators, each its first character (empty
// when the locale gives none).
struct CurrencySeparators {
  std::string decimal;
  std::string thousands;
};
CurrencySeparators ReadCurrencySeparators();

// FormatCurrencyText with separators read before, for a caller that formats
// many values under one locale.
std::string FormatCurrencyText(std::string number, const CurrencySeparators& separators);
