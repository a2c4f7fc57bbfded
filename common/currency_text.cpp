#include "common/currency_text.h"

#include <algorithm>
#include <string_view>
#include <utility>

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

// The first character of a monetary separator of the user's locale.
std::string MonetarySeparator(LCTYPE type) {
  std::string value;
  if (GetLocaleInfo(LOCALE_USER_DEFAULT_ID, type, &value, kSeparatorRoom) == 0) return {};
  return FirstCharacter(value);
}

}  // namespace

CurrencySeparators ReadCurrencySeparators() {
  return {MonetarySeparator(LOCALE_SMONDECIMALSEP), MonetarySeparator(LOCALE_SMONTHOUSANDSEP)};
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

  std::string plain;
  plain.reserve(input.size());
  for (size_t i = 0; i < input.size();) {
    const unsigned char lead = static_cast<unsigned char>(input[i]);
    const size_t bytes = lead < 0x80 ? 1 : std::min(CharacterBytes(lead), input.size() - i);
    const std::string_view c = input.substr(i, bytes);
    i += bytes;
    // The thousands test comes first, for a locale that writes both alike.
    if (!thousands.empty() && c == thousands) continue;
    if (!decimal.empty() && c == decimal) {
      plain += '.';
    } else {
      plain += c;
    }
  }

  std::string formatted;
  if (GetCurrencyFormat(LOCALE_USER_DEFAULT_ID, 0, plain.c_str(), nullptr, &formatted,
                        kCurrencyRoom) == 0)
    return {};
  return formatted;
}
