#include "platform/tlx/locale_parse.h"

#include <array>
#include <span>
#include <string>
#include <vector>

#include "platform/com/variant.h"
#include "platform/win/locale.h"
#include "platform/win/locale_data.h"

namespace {

using win_detail::LocaleFormats;
using win_detail::UserFormats;

constexpr std::string_view kNoBreakSpace = "\xC2\xA0";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAsciiBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The length of a blank at the start of `s` (an ASCII blank or a no-break
// space); 0 when it starts with none.
size_t BlankAt(std::string_view s) {
  if (s.empty()) return 0;
  if (IsAsciiBlank(s[0])) return 1;
  return s.starts_with(kNoBreakSpace) ? kNoBreakSpace.size() : 0;
}

std::string_view Trim(std::string_view s) {
  for (size_t n; (n = BlankAt(s)) > 0;) s.remove_prefix(n);
  while (!s.empty()) {
    if (IsAsciiBlank(s.back())) {
      s.remove_suffix(1);
    } else if (s.ends_with(kNoBreakSpace)) {
      s.remove_suffix(kNoBreakSpace.size());
    } else {
      break;
    }
  }
  return s;
}

// Up to two separators that may stand for one thing.
class Candidates {
 public:
  void Add(std::string_view c) { items_[count_++] = c; }
  bool Empty() const { return count_ == 0; }
  std::span<const std::string_view> All() const { return {items_.data(), count_}; }

 private:
  std::array<std::string_view, 2> items_;
  size_t count_ = 0;
};

// The separators and symbol that a currency text of the user's locale may
// hold (views of the locale's values, which stay).
struct CurrencySigns {
  std::string_view symbol;
  std::string_view negative;
  Candidates decimal;
  Candidates thousands;
};

CurrencySigns UserCurrencySigns() {
  const LocaleFormats& locale = UserFormats();
  CurrencySigns signs;
  signs.symbol = locale.currencySymbol;
  signs.negative = locale.negativeSign.empty() ? std::string_view("-") : locale.negativeSign;
  // The monetary separators first; the number ones too where they do not
  // clash with them.
  const std::string_view monDecimal = locale.currency.decimalSep;
  const std::string_view monThousands = locale.currency.thousandSep;
  const std::string_view numDecimal = locale.number.decimalSep;
  const std::string_view numThousands = locale.number.thousandSep;
  if (!monDecimal.empty()) signs.decimal.Add(monDecimal);
  if (!monThousands.empty() && monThousands != monDecimal) signs.thousands.Add(monThousands);
  if (!numDecimal.empty() && numDecimal != monDecimal && numDecimal != monThousands)
    signs.decimal.Add(numDecimal);
  if (!numThousands.empty() && numThousands != monThousands && numThousands != monDecimal &&
      numThousands != numDecimal)
    signs.thousands.Add(numThousands);
  if (signs.decimal.Empty()) signs.decimal.Add(".");
  return signs;
}

// The length of the first of `candidates` that `s` starts with; 0 for none.
size_t StartsWithAny(std::string_view s, const Candidates& candidates) {
  for (std::string_view c : candidates.All())
    if (s.starts_with(c)) return c.size();
  return 0;
}

// Reads the amount into a plain number text: "-1234.5", "0.5" for ".5", "12"
// for "12.".
bool ReadAmount(std::string_view s, const CurrencySigns& signs, std::string* plain) {
  bool negative = false;
  bool signSeen = false;
  if (s.size() >= 2 && s.front() == '(' && s.back() == ')') {
    negative = signSeen = true;
    s = s.substr(1, s.size() - 2);
  }
  // The number is written after a sign, which a positive amount drops.
  std::string& number = *plain;
  number.assign(1, '-');
  constexpr size_t kDigitsStart = 1;
  bool anyDigit = false;
  bool started = false;   // digits (or the decimal point) have begun
  bool ended = false;     // something other than the number followed them
  bool fraction = false;  // the decimal point was read
  bool symbolSeen = false;
  size_t i = 0;
  while (i < s.size()) {
    const std::string_view rest = s.substr(i);
    if (IsDigit(rest[0])) {
      if (ended) return false;
      number += rest[0];
      started = anyDigit = true;
      ++i;
      continue;
    }
    if (size_t n = StartsWithAny(rest, signs.decimal); n > 0) {
      if (ended || fraction) return false;
      if (number.size() == kDigitsStart) number += '0';
      number += '.';
      started = fraction = true;
      i += n;
      continue;
    }
    if (size_t n = StartsWithAny(rest, signs.thousands); n > 0) {
      // Only between digits of the integer part.
      const bool afterDigit = number.size() > kDigitsStart && IsDigit(number.back());
      const bool beforeDigit = i + n < s.size() && IsDigit(s[i + n]);
      if (ended || fraction || !afterDigit || !beforeDigit) return false;
      i += n;
      continue;
    }
    if (started) ended = true;
    if (!signs.symbol.empty() && rest.starts_with(signs.symbol)) {
      if (symbolSeen) return false;
      symbolSeen = true;
      i += signs.symbol.size();
    } else if (rest.starts_with(signs.negative) || rest[0] == '+') {
      if (signSeen) return false;
      signSeen = true;
      negative = rest[0] != '+';
      i += rest[0] == '+' ? 1 : signs.negative.size();
    } else if (size_t n = BlankAt(rest); n > 0) {
      i += n;
    } else {
      return false;
    }
  }
  if (!anyDigit) return false;
  if (number.back() == '.') number.pop_back();
  if (!negative) number.erase(0, 1);
  return true;
}

// --- Dates --------------------------------------------------------------

// The order of year, month and day in the locale's short date picture, as
// the letters 'y', 'M', 'd'.
std::string ShortDateOrder() {
  std::string order;
  for (const win_detail::PicturePiece& piece : UserFormats().shortDate) {
    const char c = piece.element;  // quoted text is no element
    if ((c == 'y' || c == 'M' || c == 'd') && order.find(c) == std::string::npos) order += c;
  }
  return order.size() == 3 ? order : "yMd";
}

// Reads a number of at most `maxDigits` digits at s[*i].
bool ReadNumber(std::string_view s, size_t* i, int maxDigits, int* value, int* digits) {
  int n = 0, count = 0;
  while (*i < s.size() && IsDigit(s[*i])) {
    if (++count > maxDigits) return false;
    n = n * 10 + (s[*i] - '0');
    ++*i;
  }
  *value = n;
  if (digits) *digits = count;
  return count > 0;
}

bool IsDateSeparator(char c, char localeSeparator) {
  return c == localeSeparator || c == '/' || c == '-' || c == '.';
}

bool ReadDatePart(std::string_view s, SYSTEMTIME* st) {
  const std::string& separator = UserFormats().dateSeparator;
  const char localeSeparator = separator.empty() ? '/' : separator[0];
  int fields[3], digits[3];
  size_t i = 0;
  char used = 0;
  for (int k = 0; k < 3; ++k) {
    if (k > 0) {
      if (i >= s.size() || !IsDateSeparator(s[i], localeSeparator)) return false;
      if (k == 1) used = s[i];
      if (s[i] != used) return false;
      ++i;
    }
    if (!ReadNumber(s, &i, 4, &fields[k], &digits[k])) return false;
  }
  if (i != s.size()) return false;
  const std::string order = digits[0] == 4 ? std::string("yMd") : ShortDateOrder();
  int year = 0, month = 0, day = 0, yearDigits = 0;
  for (int k = 0; k < 3; ++k) {
    switch (order[size_t(k)]) {
      case 'y':
        year = fields[k];
        yearDigits = digits[k];
        break;
      case 'M':
        month = fields[k];
        break;
      default:
        day = fields[k];
    }
  }
  if (yearDigits <= 2) year += year < 30 ? 2000 : 1900;
  if (month < 1 || month > 12 || day < 1) return false;
  st->wYear = WORD(year);
  st->wMonth = WORD(month);
  st->wDay = WORD(day);
  return true;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i] >= 'a' && a[i] <= 'z' ? char(a[i] - 32) : a[i];
    char y = b[i] >= 'a' && b[i] <= 'z' ? char(b[i] - 32) : b[i];
    if (x != y) return false;
  }
  return true;
}

// 0 for no designator, 1 for AM, 2 for PM.
int Designator(std::string_view word) {
  const LocaleFormats& locale = UserFormats();
  const std::string& am = locale.am;
  const std::string& pm = locale.pm;
  if ((!am.empty() && word == am) || EqualsNoCase(word, "AM")) return 1;
  if ((!pm.empty() && word == pm) || EqualsNoCase(word, "PM")) return 2;
  return 0;
}

// "H:mm[:ss]" with an optional designator before or after, separated by blanks.
bool ReadTimePart(std::string_view s, SYSTEMTIME* st) {
  std::vector<std::string_view> words;
  while (!(s = Trim(s)).empty()) {
    size_t end = 0;
    while (end < s.size() && BlankAt(s.substr(end)) == 0) ++end;
    words.push_back(s.substr(0, end));
    s.remove_prefix(end);
  }
  int designator = 0;
  std::string_view clock;
  for (std::string_view word : words) {
    if (int d = Designator(word); d != 0 && designator == 0) {
      designator = d;
    } else if (clock.empty()) {
      clock = word;
    } else {
      return false;
    }
  }
  if (clock.empty()) return false;
  size_t i = 0;
  int hour = 0, minute = 0, second = 0, digits = 0;
  if (!ReadNumber(clock, &i, 2, &hour, nullptr) || i >= clock.size() || clock[i] != ':')
    return false;
  ++i;
  if (!ReadNumber(clock, &i, 2, &minute, &digits) || digits != 2) return false;
  if (i < clock.size()) {
    if (clock[i] != ':') return false;
    ++i;
    if (!ReadNumber(clock, &i, 2, &second, &digits) || digits != 2 || i != clock.size())
      return false;
  }
  if (designator != 0) {
    if (hour < 1 || hour > 12) return false;
    hour = hour % 12 + (designator == 2 ? 12 : 0);
  }
  if (hour > 23 || minute > 59 || second > 59) return false;
  st->wHour = WORD(hour);
  st->wMinute = WORD(minute);
  st->wSecond = WORD(second);
  return true;
}

}  // namespace

bool ParseLocaleCurrency(std::string_view text, CY* out) {
  if (!out) return false;
  std::string plain;
  if (!ReadAmount(Trim(text), UserCurrencySigns(), &plain)) return false;
  return CurrencyFromPlainText(plain, out);
}

bool ParseLocaleDate(std::string_view text, DATE* out) {
  if (!out) return false;
  const std::string_view s = Trim(text);
  size_t blank = 0;
  while (blank < s.size() && BlankAt(s.substr(blank)) == 0) ++blank;
  SYSTEMTIME st{};
  if (ReadDatePart(s.substr(0, blank), &st) &&
      (blank == s.size() || ReadTimePart(s.substr(blank), &st))) {
    return SystemTimeToVariantTime(&st, out);
  }
  // Any other form the standard conversion reads.
  Variant converted;
  const Variant source{std::string(s)};
  if (FAILED(VariantChangeType(&converted, &source, 0, VT_DATE))) return false;
  *out = converted.date;
  return true;
}
