// Number and currency texts of a locale. The value is a decimal text that is
// rounded and grouped as text, so no binary floating point ever changes a
// digit ("2.675" rounds to "2.68").
#include <algorithm>
#include <string>
#include <vector>

#include "platform/win/locale.h"
#include "platform/win/locale_data.h"

using win_detail::Fail;
using win_detail::FindLocale;
using win_detail::LocaleData;
using win_detail::ReturnText;

namespace {

constexpr UINT kMaxDigits = 9;
constexpr UINT kMaxNegativeNumberOrder = 4;
constexpr UINT kMaxNegativeCurrencyOrder = 15;
constexpr UINT kMaxPositiveCurrencyOrder = 3;

// The value text, read: "-", digits, "." and digits.
struct DecimalText {
  bool negative = false;
  std::string integer;   // may be empty (".5") or carry leading zeros
  std::string fraction;  // may be empty ("5" or "5.")
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Only what Windows takes: no blanks, signs other than a leading "-",
// separators or exponents; at least one digit.
bool ReadDecimalText(const char* value, DecimalText* out) {
  const char* p = value;
  if (*p == '-') {
    out->negative = true;
    ++p;
  }
  while (IsDigit(*p)) out->integer += *p++;
  if (*p == '.') {
    ++p;
    while (IsDigit(*p)) out->fraction += *p++;
  }
  return *p == '\0' && !(out->integer.empty() && out->fraction.empty());
}

// Digit group sizes from the decimal separator leftwards; the last size
// repeats when `repeatLast`, otherwise the remaining digits form one group.
struct Grouping {
  std::vector<int> sizes;
  bool repeatLast = false;
};

// The format structures' form: 3 is "3;0" (threes), 32 is "3;2;0", and a
// trailing 0 stops the repetition (30 is "3").
Grouping GroupingFromNumber(UINT grouping) {
  Grouping g;
  const std::string digits = std::to_string(grouping);
  for (char c : digits) g.sizes.push_back(c - '0');
  if (g.sizes.back() == 0) {
    g.sizes.pop_back();
  } else {
    g.repeatLast = true;
  }
  return g;
}

// The locale's form: "3;0" repeats the 3, "3" does not.
Grouping GroupingFromLocale(const std::string& text) {
  Grouping g;
  for (char c : text) {
    if (IsDigit(c)) g.sizes.push_back(c - '0');
  }
  if (!g.sizes.empty() && g.sizes.back() == 0) {
    g.sizes.pop_back();
    g.repeatLast = true;
  }
  return g;
}

std::string GroupIntegerDigits(const std::string& digits, const Grouping& grouping,
                               const std::string& separator) {
  std::vector<std::string> groups;  // rightmost first
  size_t end = digits.size();
  size_t index = 0;
  while (end > 0) {
    int size = 0;
    if (index < grouping.sizes.size()) {
      size = grouping.sizes[index];
    } else if (grouping.repeatLast && !grouping.sizes.empty()) {
      size = grouping.sizes.back();
    }
    const size_t take = size > 0 ? std::min<size_t>(static_cast<size_t>(size), end) : end;
    groups.push_back(digits.substr(end - take, take));
    end -= take;
    ++index;
  }
  std::string out;
  for (auto it = groups.rbegin(); it != groups.rend(); ++it) {
    if (!out.empty()) out += separator;
    out += *it;
  }
  return out;
}

struct RoundedNumber {
  std::string integer;   // without leading zeros; empty for zero
  std::string fraction;  // exactly the requested digits
  bool isZero = true;
};

// Rounds half away from zero to `digits` fraction digits.
RoundedNumber Round(const DecimalText& value, UINT digits) {
  std::string fraction = value.fraction;
  const bool roundUp = fraction.size() > digits && fraction[digits] >= '5';
  fraction.resize(digits, '0');
  std::string all = value.integer + fraction;
  if (roundUp) {
    size_t i = all.size();
    while (i > 0 && all[i - 1] == '9') all[--i] = '0';
    if (i == 0) {
      all.insert(all.begin(), '1');
    } else {
      ++all[i - 1];
    }
  }
  RoundedNumber r;
  r.fraction = all.substr(all.size() - digits);
  r.integer = all.substr(0, all.size() - digits);
  r.integer.erase(0, r.integer.find_first_not_of('0'));  // npos clears it
  r.isZero = all.find_first_not_of('0') == std::string::npos;
  return r;
}

struct Layout {
  UINT digits;
  bool leadingZero;
  Grouping grouping;
  std::string decimalSep;
  std::string thousandSep;
};

// The number without its sign: grouped integer part, separator, fraction.
std::string FormatMagnitude(const RoundedNumber& n, const Layout& layout) {
  const bool showZero = n.integer.empty() && (layout.leadingZero || layout.digits == 0);
  const std::string integer = showZero ? std::string(1, '0') : n.integer;
  std::string out = GroupIntegerDigits(integer, layout.grouping, layout.thousandSep);
  if (layout.digits > 0) out += layout.decimalSep + n.fraction;
  return out;
}

// Fills a pattern: "n" the number, "$" the symbol, "-" the negative sign.
std::string Fill(const char* pattern, const std::string& number, const std::string& symbol,
                 const std::string& negativeSign) {
  std::string out;
  for (const char* p = pattern; *p; ++p) {
    switch (*p) {
      case 'n':
        out += number;
        break;
      case '$':
        out += symbol;
        break;
      case '-':
        out += negativeSign;
        break;
      default:
        out += *p;
    }
  }
  return out;
}

constexpr const char* kNegativeNumberPatterns[] = {"(n)", "-n", "- n", "n-", "n -"};
constexpr const char* kPositiveCurrencyPatterns[] = {"$n", "n$", "$ n", "n $"};
constexpr const char* kNegativeCurrencyPatterns[] = {
    "($n)", "-$n",  "$-n",  "$n-",  "(n$)", "-n$",  "n-$",   "n$-",
    "-n $", "-$ n", "n $-", "$ n-", "$ -n", "n- $", "($ n)", "(n $)"};

UINT LocaleNumber(const LocaleData& locale, LCTYPE type) {
  UINT n = 0;
  for (char c : locale.Get(type)) {
    if (IsDigit(c)) n = n * 10 + static_cast<UINT>(c - '0');
  }
  return n;
}

// Checks the flags, locale and value shared by both functions.
bool Prepare(LCID lcid, DWORD flags, bool hasFormat, const char* value, const LocaleData** locale,
             DecimalText* number, DWORD* error) {
  // The no-override flag means something only with the locale's own format.
  if (hasFormat ? flags != 0 : (flags & ~LOCALE_NOUSEROVERRIDE) != 0) {
    *error = ERROR_INVALID_FLAGS;
    return false;
  }
  *locale = FindLocale(lcid);
  if (!*locale || !value || !ReadDecimalText(value, number)) {
    *error = ERROR_INVALID_PARAMETER;
    return false;
  }
  return true;
}

}  // namespace

int GetNumberFormat(LCID lcid, DWORD flags, const char* value, const NUMBERFMT* format,
                    std::string* out, int cchMax) {
  const LocaleData* locale = nullptr;
  DecimalText number;
  DWORD error = 0;
  if (!Prepare(lcid, flags, format != nullptr, value, &locale, &number, &error)) {
    return Fail(error);
  }
  Layout layout;
  UINT negativeOrder = 0;
  if (format) {
    layout = {format->NumDigits, format->LeadingZero != 0, GroupingFromNumber(format->Grouping),
              format->DecimalSep, format->ThousandSep};
    negativeOrder = format->NegativeOrder;
  } else {
    layout = {LocaleNumber(*locale, LOCALE_IDIGITS), LocaleNumber(*locale, LOCALE_ILZERO) != 0,
              GroupingFromLocale(locale->Get(LOCALE_SGROUPING)), locale->Get(LOCALE_SDECIMAL),
              locale->Get(LOCALE_STHOUSAND)};
    negativeOrder = LocaleNumber(*locale, LOCALE_INEGNUMBER);
  }
  if (layout.digits > kMaxDigits || negativeOrder > kMaxNegativeNumberOrder) {
    return Fail(ERROR_INVALID_PARAMETER);
  }

  const RoundedNumber rounded = Round(number, layout.digits);
  const std::string magnitude = FormatMagnitude(rounded, layout);
  // A value that rounds to zero carries no sign.
  const std::string text = number.negative && !rounded.isZero
                               ? Fill(kNegativeNumberPatterns[negativeOrder], magnitude, "",
                                      locale->Get(LOCALE_SNEGATIVESIGN))
                               : magnitude;
  return ReturnText(text, out, cchMax);
}

int GetCurrencyFormat(LCID lcid, DWORD flags, const char* value, const CURRENCYFMT* format,
                      std::string* out, int cchMax) {
  const LocaleData* locale = nullptr;
  DecimalText number;
  DWORD error = 0;
  if (!Prepare(lcid, flags, format != nullptr, value, &locale, &number, &error)) {
    return Fail(error);
  }
  Layout layout;
  UINT negativeOrder = 0;
  UINT positiveOrder = 0;
  std::string symbol;
  if (format) {
    layout = {format->NumDigits, format->LeadingZero != 0, GroupingFromNumber(format->Grouping),
              format->DecimalSep, format->ThousandSep};
    negativeOrder = format->NegativeOrder;
    positiveOrder = format->PositiveOrder;
    symbol = format->CurrencySymbol;
  } else {
    layout = {LocaleNumber(*locale, LOCALE_ICURRDIGITS), LocaleNumber(*locale, LOCALE_ILZERO) != 0,
              GroupingFromLocale(locale->Get(LOCALE_SMONGROUPING)),
              locale->Get(LOCALE_SMONDECIMALSEP), locale->Get(LOCALE_SMONTHOUSANDSEP)};
    negativeOrder = LocaleNumber(*locale, LOCALE_INEGCURR);
    positiveOrder = LocaleNumber(*locale, LOCALE_ICURRENCY);
    symbol = locale->Get(LOCALE_SCURRENCY);
  }
  if (layout.digits > kMaxDigits || negativeOrder > kMaxNegativeCurrencyOrder ||
      positiveOrder > kMaxPositiveCurrencyOrder) {
    return Fail(ERROR_INVALID_PARAMETER);
  }

  const RoundedNumber rounded = Round(number, layout.digits);
  const std::string magnitude = FormatMagnitude(rounded, layout);
  const bool negative = number.negative && !rounded.isZero;
  const char* pattern = negative ? kNegativeCurrencyPatterns[negativeOrder]
                                 : kPositiveCurrencyPatterns[positiveOrder];
  const std::string text = Fill(pattern, magnitude, symbol, locale->Get(LOCALE_SNEGATIVESIGN));
  return ReturnText(text, out, cchMax);
}
