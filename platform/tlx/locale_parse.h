// Reading back amounts and dates that were written the user's locale way:
// the currency texts of the locale's currency format, plain number texts,
// and the date texts of the locale's short date (with or without a time), as
// the standard VARIANT conversion of a date writes them.
#pragma once
#include <string_view>

#include "platform/com/types.h"

// A currency amount: blanks anywhere, the locale's currency symbol once,
// one sign (the locale's negative sign or "+" before or after the digits, or
// parentheses around the whole), the locale's monetary (or number)
// thousands separators inside the digits and its decimal separator (a
// point where the locale separates thousands with one is never the decimal
// point, as in the standard conversion). Exact to four decimals; false for
// anything else or a value out of range.
PLATFORM_API bool ParseLocaleCurrency(std::string_view text, CY* out);

// A date, a time, or a date and a time as the standard VARIANT conversion
// reads them in the user's locale: the short date's order (a four-digit
// first part is the year whatever the order, a month that cannot be one
// is the day), its separator, "/" or "-", month names, the long date,
// dates without a year, an optional time ("H:mm", "H:mm:ss",
// an hour with a designator) before or after. Two-digit years fall in
// 1930..2029. Without a time the date's time of day is 0.
PLATFORM_API bool ParseLocaleDate(std::string_view text, DATE* out);
