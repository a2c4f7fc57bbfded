// Texts of VARIANT values: reading numbers and dates from text and writing
// them as text, in the user-default locale. Used by VariantChangeType.
#pragma once
#include <string>
#include <string_view>

#include "platform/com/types.h"

namespace variant_text {

// The user-default locale's decimal separator ("." when it cannot be read).
std::string UserDecimalSeparator();

// A number text: optional blanks, sign, digits with at most one decimal
// point ("." or the locale's separator), an optional exponent, optional
// blanks. S_OK, DISP_E_TYPEMISMATCH for anything else, DISP_E_OVERFLOW when
// it does not fit a double.
HRESULT TextToDouble(std::string_view text, double* out);
// The same syntax read exactly into currency (rounded to 4 decimals).
HRESULT TextToCurrency(std::string_view text, CY* out);
// "yyyy/m/d", "yyyy-m-d" or "m/d/yyyy", each with an optional " H:MM[:SS]",
// or a time alone; surrounding blanks allowed.
HRESULT TextToDate(std::string_view text, DATE* out);

// 15 significant digits, no trailing zeros, the locale's decimal separator.
std::string DoubleToText(double d, int significantDigits);
// The exact currency value with the locale's decimal separator.
std::string CurrencyToText(CY c);
// The same with `decimalSeparator` (written only when there are decimals).
std::string CurrencyTextWith(CY c, std::string_view decimalSeparator);
// The locale's short date; with " " and the locale's time when the time of
// day is not zero; the time alone for a time without a date (serial 0).
bool DateToText(DATE d, std::string* out);

// Whether a serial date lies in the years 100 to 9999.
bool DateInRange(double d);
// Whether a number scaled to ten-thousandths fits currency's 64 bits.
bool CurrencyInRange(double d);

}  // namespace variant_text
