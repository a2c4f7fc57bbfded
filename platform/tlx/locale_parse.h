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
// thousands separators inside the digits and its decimal separator. Exact
// to four decimals; false for anything else or a value out of range.
PLATFORM_API bool ParseLocaleCurrency(std::string_view text, CY* out);

// A date in the order of the locale's short date ("yyyy/M/d", "M/d/yyyy",
// "dd.MM.yyyy"), its parts separated by the locale's date separator, "/",
// "-" or "."; a four-digit first part is read as the year whatever the
// order. Two-digit years fall in 1930..2029. An optional time follows after
// blanks ("H:mm", "H:mm:ss", with the locale's AM or PM designator before or
// after). Without a time the date's time of day is 0.
PLATFORM_API bool ParseLocaleDate(std::string_view text, DATE* out);
