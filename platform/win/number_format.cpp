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
using win_detail::ReturnText;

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

  NumberGrouping() = default;  // none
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

// The sizes of the digit groups from the decimal separator leftwards, as a
// layout gives them: the listed sizes, a size 0 taking all the digits left;
// after them the last size again when it repeats, otherwise one group of
// the rest.
class GroupSizes {
 public:
  explicit GroupSizes(const Layout& layout)
      : sizes_(layout.groupSizes),
        repeats_(layout.repeatLastGroup && !sizes_.empty() && sizes_.back() > 0) {}

  size_t Size(size_t group) const {
    constexpr size_t kAll = static_cast<size_t>(-1);
    if (group < sizes_.size()) return sizes_[group] > 0 ? static_cast<size_t>(sizes_[group]) : kAll;
    return repeats_ ? static_cast<size_t>(sizes_.back()) : kAll;
  }

 private:
  std::span<const int> sizes_;
  bool repeats_;
};

// A number's text: its magnitude as the layout writes it (grouped integer
// digits, separator, fraction), rounded half away from zero to the layout's
// digits, then set in a pattern. The magnitude is written from the right,
// so that the rounding carry and the groups come out of one pass over the
// digits; the pattern's parts then go on either side of it. The text is
// kept on the stack unless it is very long; it no longer refers to the
// value's text.
class NumberText {
 public:
  NumberText(const DecimalText& value, const Layout& layout, std::string_view symbol,
             std::string_view negativeSign)
      : symbol_(symbol), negativeSign_(negativeSign) {
    std::string_view integer = value.integer;
    while (!integer.empty() && integer.front() == '0') integer.remove_prefix(1);
    // Room for each integer digit and a carry, each with a separator; and on
    // either side for a pattern's parts (at most two marks and a symbol and
    // a sign).
    const size_t magnitudeRoom = (integer.size() + 1) * (1 + layout.thousandSep.size()) +
                                 layout.decimalSep.size() + layout.digits;
    const size_t sideRoom = 2 + symbol.size() + negativeSign.size();
    const size_t room = sideRoom + magnitudeRoom + sideRoom;
    char* const first = room <= sizeof local_ ? local_ : (long_.resize(room), long_.data());

    // Written through a local cursor: a store through a char pointer could
    // change any member, which would have to be read again after each one.
    char* at = first + sideRoom + magnitudeRoom;
    end_ = at;
    const auto put = [&at](std::string_view s) {
      at -= s.size();
      win_detail::CopyBytes(at, s);
    };
    const std::string_view fraction = value.fraction;
    const size_t digits = layout.digits;
    // Only a fraction longer than the digits kept can carry (a shorter one
    // is padded with zeros).
    bool carry = fraction.size() > digits && fraction[digits] >= '5';
    bool zero = true;
    const auto putDigit = [&](char digit) {
      char c = static_cast<char>(digit + carry);
      carry = c > '9';
      if (carry) c = '0';
      zero = zero && c == '0';
      *--at = c;
    };
    if (digits > 0) {
      const size_t kept = std::min(digits, fraction.size());
      for (size_t i = digits; i > kept; --i) *--at = '0';
      for (size_t i = kept; i-- > 0;) putDigit(fraction[i]);
      put(layout.decimalSep);
    }
    const GroupSizes groups(layout);
    size_t group = 0;
    size_t groupSize = groups.Size(0);
    size_t inGroup = 0;
    const auto nextDigit = [&] {
      if (inGroup == groupSize) {
        put(layout.thousandSep);
        groupSize = groups.Size(++group);
        inGroup = 0;
      }
      ++inGroup;
    };
    for (size_t i = integer.size(); i-- > 0;) {
      nextDigit();
      putDigit(integer[i]);
    }
    if (carry) {
      nextDigit();
      *--at = '1';
      zero = false;
    } else if (integer.empty() && (layout.leadingZero || digits == 0)) {
      *--at = '0';
    }
    begin_ = at;
    isZero_ = zero;
  }
  NumberText(const NumberText&) = delete;
  NumberText& operator=(const NumberText&) = delete;

  // Whether every digit is zero after the rounding.
  bool IsZero() const { return isZero_; }

  // Sets the magnitude in a pattern: "n" the number, "$" the symbol, "-" the
  // negative sign. Once only.
  void Fill(const char* pattern) {
    const char* n = pattern;
    while (*n != 'n') ++n;
    for (const char* p = n; p != pattern;) PutFront(PartOf(--p));
    for (const char* p = n + 1; *p; ++p) PutBack(PartOf(p));
  }

  std::string_view Text() const { return std::string_view(begin_, size_t(end_ - begin_)); }

 private:
  void PutFront(std::string_view s) {
    begin_ -= s.size();
    win_detail::CopyBytes(begin_, s);
  }
  // The text a pattern's character stands for.
  std::string_view PartOf(const char* mark) const {
    if (*mark == '$') return symbol_;
    if (*mark == '-') return negativeSign_;
    return std::string_view(mark, 1);
  }
  void PutBack(std::string_view s) {
    win_detail::CopyBytes(end_, s);
    end_ += s.size();
  }

  std::string_view symbol_;
  std::string_view negativeSign_;
  char local_[96];
  std::string long_;
  char* begin_;
  char* end_;
  bool isZero_;
};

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
  NumberGrouping grouping;  // read for a format only
  Layout layout;
  UINT negativeOrder = 0;
  if (format) {
    grouping = NumberGrouping(format->Grouping);
    layout = FormatLayout(*format, grouping);
    negativeOrder = format->NegativeOrder;
  } else {
    layout = LocaleLayout(own.number);
    negativeOrder = own.negativeNumberOrder;
  }
  if (layout.digits > kMaxDigits || negativeOrder > kMaxNegativeNumberOrder) {
    return Fail(ERROR_INVALID_PARAMETER);
  }

  // The text is built apart from `out`, so `value` may even be the text of
  // `out`.
  NumberText text(number, layout, {}, own.negativeSign);
  // A value that rounds to zero carries no sign.
  text.Fill(number.negative && !text.IsZero() ? kNegativeNumberPatterns[negativeOrder] : "n");
  return ReturnText(text.Text(), out, cchMax);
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
  NumberGrouping grouping;  // read for a format only
  Layout layout;
  UINT negativeOrder = 0;
  UINT positiveOrder = 0;
  std::string_view symbol;
  if (format) {
    grouping = NumberGrouping(format->Grouping);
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

  // The text is built apart from `out`, so `value` may even be the text of
  // `out`.
  NumberText text(number, layout, symbol, own.negativeSign);
  const bool negative = number.negative && !text.IsZero();
  text.Fill(negative ? kNegativeCurrencyPatterns[negativeOrder]
                     : kPositiveCurrencyPatterns[positiveOrder]);
  return ReturnText(text.Text(), out, cchMax);
}
