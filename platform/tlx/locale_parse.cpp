#include "platform/tlx/locale_parse.h"

#include <array>
#include <span>
#include <string>

#include "platform/com/variant.h"
#include "platform/com/variant_text.h"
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

}  // namespace

bool ParseLocaleCurrency(std::string_view text, CY* out) {
  if (!out) return false;
  std::string plain;
  if (!ReadAmount(Trim(text), UserCurrencySigns(), &plain)) return false;
  return CurrencyFromPlainText(plain, out);
}

bool ParseLocaleDate(std::string_view text, DATE* out) {
  // What a user types is read as the standard conversion reads it.
  return out && SUCCEEDED(variant_text::TextToDate(text, out));
}
