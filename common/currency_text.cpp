#include "common/currency_text.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "platform/com/variant.h"
#include "platform/win/locale.h"

namespace {

// Room for a separator, and for the formatted result, in characters with
// the terminator.
constexpr int kSeparatorRoom = 5;
constexpr int kCurrencyRoom = 128;

bool IsWhiteSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Bytes of the UTF-8 character that starts with `lead`.
size_t CharacterBytes(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

std::string FirstCharacter(std::string_view text) {
  if (text.empty()) return {};
  return std::string(text.substr(0, CharacterBytes(static_cast<unsigned char>(text[0]))));
}

// Whether the character `c` is `separator`. Compared byte by byte: both are
// a few bytes at most, too few to be worth a call to memcmp.
bool IsSeparator(std::string_view c, std::string_view separator) {
  if (c.size() != separator.size()) return false;
  for (size_t k = 0; k < c.size(); ++k) {
    if (c[k] != separator[k]) return false;
  }
  return true;
}

// The first character of a monetary separator of the user's locale.
std::string MonetarySeparator(LCTYPE type) {
  std::string value;
  if (GetLocaleInfo(LOCALE_USER_DEFAULT_ID, type, &value, kSeparatorRoom) == 0) return {};
  return FirstCharacter(value);
}

}  // namespace

CurrencySeparators ReadCurrencySeparators() {
  CurrencySeparators separators;
  separators.decimal = MonetarySeparator(LOCALE_SMONDECIMALSEP);
  separators.thousands = MonetarySeparator(LOCALE_SMONTHOUSANDSEP);
  // An amount's text is a sign, digits and the number decimal separator
  // (a point when the locale has none). It reads back as the plain decimal
  // when that separator is the monetary one and the thousands separator,
  // dropped first, is none of those characters.
  std::string numberDecimal;
  if (GetLocaleInfo(LOCALE_USER_DEFAULT_ID, LOCALE_SDECIMAL, &numberDecimal, kSeparatorRoom) == 0)
    return separators;
  if (numberDecimal.empty()) numberDecimal.push_back('.');
  separators.amountFormat = AmountFormat::ReadUserLocale();
  const std::string& thousands = separators.thousands;
  separators.amountTextReadsPlain =
      numberDecimal == separators.decimal && thousands != separators.decimal &&
      (thousands.size() != 1 || (thousands[0] != '-' && (thousands[0] < '0' || thousands[0] > '9')));
  return separators;
}

std::string FormatCurrencyText(std::string number) {
  return FormatCurrencyText(std::move(number), ReadCurrencySeparators());
}

std::string FormatCurrencyText(std::string number, const CurrencySeparators& separators) {
  size_t start = 0;
  while (start < number.size() && IsWhiteSpace(number[start])) ++start;
  const std::string_view input = std::string_view(number).substr(start);

  const std::string& decimal = separators.decimal;
  const std::string& thousands = separators.thousands;

  // The plain number is never longer than the input: on the stack unless
  // the input is very long.
  char local[128];
  std::string longPlain;
  char* const plain =
      input.size() < sizeof local ? local : (longPlain.resize(input.size() + 1), longPlain.data());
  char* end = plain;
  for (size_t i = 0; i < input.size();) {
    const unsigned char lead = static_cast<unsigned char>(input[i]);
    const size_t bytes = lead < 0x80 ? 1 : std::min(CharacterBytes(lead), input.size() - i);
    const std::string_view c = input.substr(i, bytes);
    i += bytes;
    // The thousands test comes first, for a locale that writes both alike.
    if (IsSeparator(c, thousands)) continue;
    if (IsSeparator(c, decimal)) {
      *end++ = '.';
    } else {
      for (const char b : c) *end++ = b;
    }
  }
  *end = '\0';

  // The number has been copied out, so its string takes the result.
  if (GetCurrencyFormat(LOCALE_USER_DEFAULT_ID, 0, plain, nullptr, &number, kCurrencyRoom) == 0)
    return {};
  return number;
}

std::string FormatCurrencyAmount(CY amount, const CurrencySeparators& separators) {
  AmountText text;
  FormatCurrencyAmount(amount, separators, &text);
  return std::string(text.View());
}

void FormatCurrencyAmount(CY amount, const CurrencySeparators& separators, AmountText* text) {
  if (!separators.amountTextReadsPlain) {
    const Variant value(amount);
    std::string amountText;
    text->Assign(SUCCEEDED(VariantToText(&value, 0, &amountText))
                     ? FormatCurrencyText(std::move(amountText), separators)
                     : std::string());
    return;
  }
  // The plain decimal formatted by the locale's format as read, or by the
  // locale call where the format has a form that is not read.
  if (separators.amountFormat.Format(amount, text)) return;
  std::string formatted;
  if (GetCurrencyFormat(LOCALE_USER_DEFAULT_ID, 0, CurrencyToPlainText(amount).c_str(), nullptr,
                        &formatted, kCurrencyRoom) == 0)
    formatted.clear();
  text->Assign(std::move(formatted));
}
