#include "platform/tlx/locale_parse.h"

#include <string>
#include <vector>

#include "platform/com/variant.h"
#include "platform/win/locale.h"

namespace {

constexpr int kLocaleValueRoom = 32;
constexpr std::string_view kNoBreakSpace = "\xC2\xA0";

std::string LocaleValue(LCTYPE type) {
  std::string value;
  if (GetLocaleInfo(LOCALE_USER_DEFAULT_ID, type, &value, kLocaleValueRoom) == 0) return {};
  return value;
}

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

// The separators and symbol that a currency text of the user's locale may hold.
struct CurrencySigns {
  std::string symbol;
  std::string negative;
  std::vector<std::string> decimal;
  std::vector<std::string> thousands;
};

CurrencySigns UserCurrencySigns() {
  CurrencySigns signs;
  signs.symbol = LocaleValue(LOCALE_SCURRENCY);
  signs.negative = LocaleValue(LOCALE_SNEGATIVESIGN);
  if (signs.negative.empty()) signs.negative = "-";
  // The monetary separators first; the number ones too where they do not
  // clash with them.
  const std::string monDecimal = LocaleValue(LOCALE_SMONDECIMALSEP);
  const std::string monThousands = LocaleValue(LOCALE_SMONTHOUSANDSEP);
  const std::string numDecimal = LocaleValue(LOCALE_SDECIMAL);
  const std::string numThousands = LocaleValue(LOCALE_STHOUSAND);
  if (!monDecimal.empty()) signs.decimal.push_back(monDecimal);
  if (!monThousands.empty() && monThousands != monDecimal) signs.thousands.push_back(monThousands);
  if (!numDecimal.empty() && numDecimal != monDecimal && numDecimal != monThousands)
    signs.decimal.push_back(numDecimal);
  if (!numThousands.empty() && numThousands != monThousands && numThousands != monDecimal &&
      numThousands != numDecimal)
    signs.thousands.push_back(numThousands);
  if (signs.decimal.empty()) signs.decimal.push_back(".");
  return signs;
}

// The length of the first of `candidates` that `s` starts with; 0 for none.
size_t StartsWithAny(std::string_view s, const std::vector<std::string>& candidates) {
  for (const std::string& c : candidates)
    if (s.starts_with(c)) return c.size();
  return 0;
}

// Reads the amount into a plain number text ("-1234.5").
bool ReadAmount(std::string_view s, const CurrencySigns& signs, std::string* plain) {
  bool negative = false;
  bool signSeen = false;
  if (s.size() >= 2 && s.front() == '(' && s.back() == ')') {
    negative = signSeen = true;
    s = s.substr(1, s.size() - 2);
  }
  std::string number;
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
      started = true;
      ++i;
      continue;
    }
    if (size_t n = StartsWithAny(rest, signs.decimal); n > 0) {
      if (ended || fraction) return false;
      number += '.';
      started = fraction = true;
      i += n;
      continue;
    }
    if (size_t n = StartsWithAny(rest, signs.thousands); n > 0) {
      // Only between digits of the integer part.
      const bool afterDigit = !number.empty() && IsDigit(number.back());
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
  bool hasDigit = false;
  for (char c : number) hasDigit = hasDigit || IsDigit(c);
  if (!hasDigit) return false;
  *plain = (negative ? "-" : "") + number;
  return true;
}

// --- Dates --------------------------------------------------------------

// The order of year, month and day in the locale's short date picture, as
// the letters 'y', 'M', 'd'.
std::string ShortDateOrder() {
  const std::string picture = LocaleValue(LOCALE_SSHORTDATE);
  std::string order;
  bool quoted = false;
  for (char c : picture) {
    if (c == '\'') quoted = !quoted;
    if (quoted) continue;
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
  const std::string separator = LocaleValue(LOCALE_SDATE);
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
  const std::string am = LocaleValue(LOCALE_S1159);
  const std::string pm = LocaleValue(LOCALE_S2359);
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
  if (plain.back() == '.') plain.pop_back();
  if (plain.starts_with(".") || plain.starts_with("-.")) plain.insert(plain.find('.'), "0");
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
