// Texts of VARIANT values: reading numbers and dates from text and writing
// them as text, in the user-default locale. Used by VariantChangeType.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/com/types.h"

namespace variant_text {

// The user-default locale's decimal separator ("." when it cannot be read).
std::string UserDecimalSeparator();

// A number text as the user's locale writes it (thousands separators, the
// currency symbol, signs after the digits or parentheses, "&H" and "&O";
// see ReadLocaleNumber). S_OK, DISP_E_TYPEMISMATCH for any other text,
// DISP_E_OVERFLOW when it does not fit a double.
HRESULT TextToDouble(std::string_view text, double* out);
// The same read rounded to a whole number, a tie to the even one, within
// [min, max] (DISP_E_OVERFLOW outside). A hexadecimal or octal number whose
// digits fill the width of a signed type is read as that type's bits
// ("&HFFFF" is -1 for a 16-bit integer).
HRESULT TextToWhole(std::string_view text, int64_t min, int64_t max, int64_t* out);
// The same read exactly into currency (rounded to 4 decimals).
HRESULT TextToCurrency(std::string_view text, CY* out);
// A date, a time or both as the user's locale writes them (see
// ReadDateText); a date without a year lies in the current year.
HRESULT TextToDate(std::string_view text, DATE* out);

// `significantDigits` significant digits, no trailing zeros, the locale's
// decimal separator; an exponent only for a number of that many integer
// digits or more, or for one whose digits after the point would be more.
std::string DoubleToText(double d, int significantDigits);
// The exact currency value with the locale's decimal separator.
std::string CurrencyToText(CY c);
// The same with `decimalSeparator` (written only when there are decimals).
std::string CurrencyTextWith(CY c, std::string_view decimalSeparator);
// The locale's short date, the year unpadded; with " " and the locale's
// time when the time of day is not zero; the time alone for a time without
// a date (day 0, midnight too).
bool DateToText(DATE d, std::string* out);

// The whole number nearest to `d`, a tie to the even one.
double RoundHalfEven(double d);
// Whether a serial date lies in the years 100 to 9999.
bool DateInRange(double d);
// Whether a number scaled to ten-thousandths fits currency's 64 bits.
bool CurrencyInRange(double d);

}  // namespace variant_text
