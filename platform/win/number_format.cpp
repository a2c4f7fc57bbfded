// Number and currency texts of a locale. The value is a decimal text that is
// rounded and grouped as text, so no binary floating point ever changes a
// digit ("2.675" rounds to "2.68").
#include <algorithm>
#include <charconv>
#include <span>
#include <string>
#include <string_view>

#include "platform/win/locale.h"
#include "platform/win/locale_data.h"

using win_detail::Fail;
using win_detail::FindLocale;
using win_detail::LocaleData;
using win_detail::NumberLayout;
using win_detail::ReturnBuilt;

namespace {

constexpr UINT kMaxDigits = 9;
constexpr UINT kMaxNegativeNumberOrder = 4;
constexpr UINT kMaxNegativeCurrencyOrder = 15;
constexpr UINT kMaxPositiveCurrencyOrder = 3;

// The value text, read: "-", digits, "." and digits (views of the text).
struct DecimalText {
  bool negative = false;
  std::string_view integer;   // may be empty (".5") or carry leading zeros
  std::string_view fraction;  // may be empty ("5" or "5.")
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
  const char* integer = p;
  while (IsDigit(*p)) ++p;
  out->integer = std::string_view(integer, size_t(p - integer));
  if (*p == '.') {
    const char* fraction = ++p;
    while (IsDigit(*p)) ++p;
    out->fraction = std::string_view(fraction, size_t(p - fraction));
  }
  return *p == '\0' && !(out->integer.empty() && out->fraction.empty());
}

// The layout a call formats with: the locale's own or that of a format
// structure.
struct Layout {
  UINT digits;
  bool leadingZero;
  std::span<const int> groupSizes;  // as NumberLayout's
  bool repeatLastGroup;
  std::string_view decimalSep;
  std::string_view thousandSep;
};

Layout LocaleLayout(const NumberLayout& l) {
  return {l.digits, l.leadingZero, l.groupSizes, l.repeatLastGroup, l.decimalSep, l.thousandSep};
}

// The format structures' form of a grouping: 3 is "3;0" (threes), 32 is
// "3;2;0", and a trailing 0 stops the repetition (30 is "3").
struct NumberGrouping {
  int sizes[10];  // one per decimal digit of a UINT
  size_t count = 0;
  bool repeatLast = false;

  explicit NumberGrouping(UINT grouping) {
    char digits[10];
    const char* end = std::to_chars(digits, digits + sizeof digits, grouping).ptr;
    for (const char* p = digits; p != end; ++p) sizes[count++] = *p - '0';
    if (sizes[count - 1] == 0) {
      --count;
    } else {
      repeatLast = true;
    }
  }
};

// The layout of a NUMBERFMT or CURRENCYFMT, with its grouping read.
template <class Format>
Layout FormatLayout(const Format& format, const NumberGrouping& grouping) {
  return {format.NumDigits,
          format.LeadingZero != 0,
          std::span<const int>(grouping.sizes, grouping.count),
          grouping.repeatLast,
          format.DecimalSep,
          format.ThousandSep};
}

// Appends the integer digits in groups, taken from the right as the layout's
// sizes say, with the thousands separator between them.
void AppendGrouped(std::string_view digits, const Layout& layout, std::string* out) {
  const std::span<const int> sizes = layout.groupSizes;
  // The groups of the listed sizes, from the right; a size 0 takes all the
  // digits left. The last of them may be cut short by the digits running out.
  size_t left = digits.size();
  size_t listed = 0;
  size_t lastTaken = 0;
  while (left > 0 && listed < sizes.size()) {
    const int size = sizes[listed++];
    lastTaken = size > 0 ? std::min(static_cast<size_t>(size), left) : left;
    left -= lastTaken;
  }
  // The digits beyond them lead: in groups of the last size when it repeats,
  // otherwise as one group.
  size_t at = 0;
  if (left > 0) {
    const bool repeats = layout.repeatLastGroup && !sizes.empty() && sizes.back() > 0;
    const size_t size = repeats ? static_cast<size_t>(sizes.back()) : left;
    at = (left - 1) % size + 1;
    out->append(digits.substr(0, at));
    for (; at < left; at += size) {
      out->append(layout.thousandSep);
      out->append(digits.substr(at, size));
    }
  }
  for (size_t k = listed; k-- > 0;) {
    const size_t size = k + 1 == listed ? lastTaken : static_cast<size_t>(sizes[k]);
    if (at > 0) out->append(layout.thousandSep);
    out->append(digits.substr(at, size));
    at += size;
  }
}

// The value rounded half away from zero to a number of fraction digits.
struct RoundedNumber {
  std::string digits;       // the integer digits, then exactly the fraction digits
  size_t integerStart = 0;  // the integer digits without leading zeros start here
  size_t fractionStart = 0;
  bool isZero = true;

  std::string_view Integer() const {
    return std::string_view(digits).substr(integerStart, fractionStart - integerStart);
  }
  std::string_view Fraction() const { return std::string_view(digits).substr(fractionStart); }
};

// The digits are copied, so the result no longer refers to the value's text.
RoundedNumber Round(const DecimalText& value, UINT digits) {
  RoundedNumber r;
  const std::string_view fraction = value.fraction;
  const bool roundUp = fraction.size() > digits && fraction[digits] >= '5';
  // A leading zero takes the carry of an all-nines value.
  std::string& all = r.digits;
  all.reserve(1 + value.integer.size() + digits);
  all += '0';
  all += value.integer;
  all += fraction.substr(0, digits);
  all.append(digits - std::min<size_t>(digits, fraction.size()), '0');
  if (roundUp) {
    size_t i = all.size();
    while (all[i - 1] == '9') all[--i] = '0';
    ++all[i - 1];
  }
  r.fractionStart = all.size() - digits;
  r.integerStart = std::min(all.find_first_not_of('0'), r.fractionStart);  // npos: all zeros
  r.isZero = all.find_first_not_of('0') == std::string::npos;
  return r;
}

// Appends the number without its sign: grouped integer part, separator,
// fraction.
void AppendMagnitude(const RoundedNumber& n, const Layout& layout, std::string* out) {
  const bool showZero = n.Integer().empty() && (layout.leadingZero || layout.digits == 0);
  AppendGrouped(showZero ? std::string_view("0") : n.Integer(), layout, out);
  if (layout.digits > 0) {
    out->append(layout.decimalSep);
    out->append(n.Fraction());
  }
}

// Appends a filled pattern: "n" the number, "$" the symbol, "-" the negative
// sign.
void AppendFilled(const char* pattern, const RoundedNumber& n, const Layout& layout,
                  std::string_view symbol, std::string_view negativeSign, std::string* out) {
  for (const char* p = pattern; *p; ++p) {
    switch (*p) {
      case 'n':
        AppendMagnitude(n, layout, out);
        break;
      case '$':
        out->append(symbol);
        break;
      case '-':
        out->append(negativeSign);
        break;
      default:
        *out += *p;
    }
  }
}

constexpr const char* kNegativeNumberPatterns[] = {"(n)", "-n", "- n", "n-", "n -"};
constexpr const char* kPositiveCurrencyPatterns[] = {"$n", "n$", "$ n", "n $"};
constexpr const char* kNegativeCurrencyPatterns[] = {
    "($n)", "-$n",  "$-n",  "$n-",  "(n$)", "-n$",  "n-$",   "n$-",
    "-n $", "-$ n", "n $-", "$ n-", "$ -n", "n- $", "($ n)", "(n $)"};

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
  const win_detail::LocaleFormats& own = locale->formats;
  const NumberGrouping grouping(format ? format->Grouping : 0);  // for a format only
  Layout layout;
  UINT negativeOrder = 0;
  if (format) {
    layout = FormatLayout(*format, grouping);
    negativeOrder = format->NegativeOrder;
  } else {
    layout = LocaleLayout(own.number);
    negativeOrder = own.negativeNumberOrder;
  }
  if (layout.digits > kMaxDigits || negativeOrder > kMaxNegativeNumberOrder) {
    return Fail(ERROR_INVALID_PARAMETER);
  }

  // Rounding copies the digits, so `value` may even be the text of `out`.
  const RoundedNumber rounded = Round(number, layout.digits);
  // A value that rounds to zero carries no sign.
  const char* pattern =
      number.negative && !rounded.isZero ? kNegativeNumberPatterns[negativeOrder] : "n";
  return ReturnBuilt(out, cchMax, [&](std::string* text) {
    AppendFilled(pattern, rounded, layout, {}, own.negativeSign, text);
  });
}

int GetCurrencyFormat(LCID lcid, DWORD flags, const char* value, const CURRENCYFMT* format,
                      std::string* out, int cchMax) {
  const LocaleData* locale = nullptr;
  DecimalText number;
  DWORD error = 0;
  if (!Prepare(lcid, flags, format != nullptr, value, &locale, &number, &error)) {
    return Fail(error);
  }
  const win_detail::LocaleFormats& own = locale->formats;
  const NumberGrouping grouping(format ? format->Grouping : 0);  // for a format only
  Layout layout;
  UINT negativeOrder = 0;
  UINT positiveOrder = 0;
  std::string_view symbol;
  if (format) {
    layout = FormatLayout(*format, grouping);
    negativeOrder = format->NegativeOrder;
    positiveOrder = format->PositiveOrder;
    symbol = format->CurrencySymbol;
  } else {
    layout = LocaleLayout(own.currency);
    negativeOrder = own.negativeCurrencyOrder;
    positiveOrder = own.positiveCurrencyOrder;
    symbol = own.currencySymbol;
  }
  if (layout.digits > kMaxDigits || negativeOrder > kMaxNegativeCurrencyOrder ||
      positiveOrder > kMaxPositiveCurrencyOrder) {
    return Fail(ERROR_INVALID_PARAMETER);
  }

  // Rounding copies the digits, so `value` may even be the text of `out`.
  const RoundedNumber rounded = Round(number, layout.digits);
  const bool negative = number.negative && !rounded.isZero;
  const char* pattern = negative ? kNegativeCurrencyPatterns[negativeOrder]
                                 : kPositiveCurrencyPatterns[positiveOrder];
  return ReturnBuilt(out, cchMax, [&](std::string* text) {
    AppendFilled(pattern, rounded, layout, symbol, own.negativeSign, text);
  });
}
