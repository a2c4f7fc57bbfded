// Currency text in the user's locale.
#pragma once
#include <string>

#include "common/amount_format.h"
#include "platform/com/types.h"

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
  // Whether an amount's text in the locale (its number decimal separator)
  // reads back through these separators as the amount's plain decimal.
  bool amountTextReadsPlain = false;
  // The locale's currency format, for amounts formatted straight from
  // their value where their text reads plain.
  AmountFormat amountFormat;
};
CurrencySeparators ReadCurrencySeparators();

// FormatCurrencyText with separators read before, for a caller that formats
// many values under one locale.
std::string FormatCurrencyText(std::string number, const CurrencySeparators& separators);

// FormatCurrencyText of an amount's text in the user's locale. Where that
// text reads back as the plain decimal, the plain decimal is formatted
// straight away, without the text and its reading.
std::string FormatCurrencyAmount(CY amount, const CurrencySeparators& separators);
// The same text written into `text`, for a caller that formats many
// amounts: no string is made where the locale's format is read.
void FormatCurrencyAmount(CY amount, const CurrencySeparators& separators, AmountText* text);
