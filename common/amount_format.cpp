/*
 * Turns currency amounts into text by a locale's rules without asking the locale again for each
 * one. Read collects and checks the locale's values and marks the format usable as its last step,
 * so any early return leaves a format that Format refuses. Format rounds the amount, writes its
 * digits from right to left into a local buffer, and then lays the symbol and sign around them by
 * a pattern. It writes without bounds checks, relying on the longest possible text having been
 * measured against the buffer in Read.
 */
#include "common/amount_format.h"

#include <algorithm>
#include <cstdint>

#include "platform/win/short_copy.h"

namespace {

// Room asked for a locale value; a longer value makes the format unusable.
constexpr int kValueRoom = 32;
// A currency amount has four decimals.
constexpr unsigned kAmountDecimals = 4;
// Keeps every index into kPowers inside the table: with 9 digits the fraction is scaled by
// kPowers[5].
constexpr unsigned kMaxDigits = 9;
constexpr uint64_t kPowers[] = {1,      10,      100,      1000,      10000,
                                100000, 1000000, 10000000, 100000000, 1000000000};
// The whole part of an amount has at most 15 digits; one more for a carry.
constexpr size_t kMaxWholeDigits = 16;

// Indexed by the locale's LOCALE_ICURRENCY value, so the order of the entries must stay as it is.
constexpr const char* kPositivePatterns[] = {"$n", "n$", "$ n", "n $"};
// Indexed by LOCALE_INEGCURR in the same way: 1 gives "-$n", 8 gives "-n $". An added pattern with
// more than four characters besides "n" would break the count in LongestText.
constexpr const char* kNegativePatterns[] = {
    "($n)", "-$n",  "$-n",  "$n-",  "(n$)", "-n$",  "n-$",   "n$-",
    "-n $", "-$ n", "n $-", "$ n-", "$ -n", "n- $", "($ n)", "(n $)"};

// A value of digits only.
bool ReadNumber(const AmountFormat::ValueReader& read, LCTYPE type, unsigned* value) {
  std::string text;
  // Four characters at most keep the number below 10000, so the sum below cannot overflow. On
  // failure *value is left untouched.
  if (!read(type, &text) || text.empty() || text.size() > 4) return false;
  unsigned n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + unsigned(c - '0');
  }
  *value = n;
  return true;
}

}  // namespace

AmountFormat AmountFormat::ReadUserLocale() {
  return Read([](LCTYPE type, std::string* value) {
    return GetLocaleInfo(LOCALE_USER_DEFAULT_ID, type, value, kValueRoom) != 0;
  });
}

AmountFormat AmountFormat::Read(const ValueReader& read) {
  AmountFormat f;
  unsigned positiveOrder = 0;
  unsigned negativeOrder = 0;
  unsigned leadingZero = 0;
  std::string grouping;
  if (!ReadNumber(read, LOCALE_ICURRDIGITS, &f.digits_) ||
      !ReadNumber(read, LOCALE_ILZERO, &leadingZero) ||
      !ReadNumber(read, LOCALE_ICURRENCY, &positiveOrder) ||
      !ReadNumber(read, LOCALE_INEGCURR, &negativeOrder) || !read(LOCALE_SMONGROUPING, &grouping) ||
      !read(LOCALE_SMONDECIMALSEP, &f.decimal_) || !read(LOCALE_SMONTHOUSANDSEP, &f.thousands_) ||
      !read(LOCALE_SCURRENCY, &f.symbol_) || !read(LOCALE_SNEGATIVESIGN, &f.negativeSign_))
    return f;
  // The two orders come from outside and must be checked before they index the pattern tables.
  if (f.digits_ > kMaxDigits || positiveOrder >= std::size(kPositivePatterns) ||
      negativeOrder >= std::size(kNegativePatterns))
    return f;
  f.leadingZero_ = leadingZero != 0;
  f.positivePattern_ = kPositivePatterns[positiveOrder];
  f.negativePattern_ = kNegativePatterns[negativeOrder];
  // The grouping is single digits between semicolons ("3;0", "3;2;0", "3");
  // a last 0 repeats the size before it.
  for (size_t i = 0; i < grouping.size(); i += 2) {
    // Each digit sits at an even place with a semicolon after it, unless it is the last. "12;0" is
    // refused because a "2" follows the "1".
    const char c = grouping[i];
    if (c < '0' || c > '9' || (i + 1 < grouping.size() && grouping[i + 1] != ';') ||
        f.groupCount_ == kMaxGroups)
      return f;
    f.groups_[f.groupCount_++] = unsigned(c - '0');
  }
  // The loop accepts "3;" since a semicolon does follow the digit, so the missing last size is
  // caught here.
  if (!grouping.empty() && grouping.back() == ';') return f;
  // With "3;0" the size 3 repeats and 1234567 becomes 1,234,567; with "3;2;0" it becomes
  // 12,34,567. A plain "3" has no repeat and gives 1234,567. A lone "0" leaves no groups at all,
  // so nothing is separated.
  if (f.groupCount_ > 0 && f.groups_[f.groupCount_ - 1] == 0) {
    --f.groupCount_;
    if (f.groupCount_ > 0) f.repeatSize_ = f.groups_[f.groupCount_ - 1];
  }
  f.usable_ = f.LongestText() < AmountText::kRoom;
  return f;
}

size_t AmountFormat::LongestText() const {
  // Besides "n" a pattern has up to four characters, as in "($ n)", and each may turn into the
  // symbol, the sign or one plain character. The longest of these is counted four times.
  const size_t part = std::max({size_t(1), symbol_.size(), negativeSign_.size()});
  return kMaxWholeDigits * (1 + thousands_.size()) + decimal_.size() + digits_ + 4 * part;
}

bool AmountFormat::Format(CY amount, AmountText* text) const {
  if (!usable_) return false;
  const bool negative = amount.int64 < 0;
  // Negating in unsigned arithmetic also works for the lowest int64 value, whose magnitude does
  // not fit in a signed one.
  const uint64_t magnitude = negative ? uint64_t(0) - uint64_t(amount.int64) : uint64_t(amount.int64);
  uint64_t whole = magnitude / kPowers[kAmountDecimals];
  uint64_t fraction = magnitude % kPowers[kAmountDecimals];
  // Rounded half away from zero to the digits shown.
  if (digits_ < kAmountDecimals) {
    // With 2 digits, 1.9950 has the fraction 9950 and drops 100ths: the rest 50 rounds up, 99
    // becomes 100, and the carry gives 2.00.
    const uint64_t dropped = kPowers[kAmountDecimals - digits_];
    const bool up = fraction % dropped * 2 >= dropped;
    fraction = fraction / dropped + (up ? 1 : 0);
    if (fraction == kPowers[digits_]) {
      fraction = 0;
      ++whole;
    }
  } else {
    fraction *= kPowers[digits_ - kAmountDecimals];
  }
  // An amount that rounds to zero carries no sign.
  const bool shownNegative = negative && (whole != 0 || fraction != 0);

  // The magnitude, written from the right.
  char magnitudeText[AmountText::kRoom];
  char* const end = magnitudeText + sizeof magnitudeText;
  char* at = end;
  const auto put = [&at](std::string_view s) {
    at -= s.size();
    short_copy::CopyBytes(at, s);
  };
  if (digits_ > 0) {
    // Counts digits instead of stopping at zero, so a fraction of 5 with two digits is written as
    // "05".
    for (unsigned i = 0; i < digits_; ++i, fraction /= 10) *--at = char('0' + fraction % 10);
    put(decimal_);
  }
  if (whole == 0) {
    // Without a leading zero, half a unit reads ".50". With no decimals the 0 is written
    // regardless, or the text would have no digit.
    if (leadingZero_ || digits_ == 0) *--at = '0';
  } else {
    // A size that the digit count cannot reach, so the remaining digits stay in one group.
    constexpr size_t kRest = static_cast<size_t>(-1);
    const auto groupSize = [&](size_t group) {
      const unsigned size = group < groupCount_ ? groups_[group] : repeatSize_;
      return size > 0 ? size_t(size) : kRest;
    };
    size_t group = 0;
    size_t size = groupSize(0);
    size_t inGroup = 0;
    for (; whole > 0; whole /= 10) {
      // The separator goes in only when another digit follows, so 123456 gives "123,456" with
      // nothing in front.
      if (inGroup == size) {
        put(thousands_);
        size = groupSize(++group);
        inGroup = 0;
      }
      *--at = char('0' + whole % 10);
      ++inGroup;
    }
  }

  // The pattern's parts around it: "n" the magnitude, "$" the symbol, "-"
  // the negative sign, any other character as it is.
  char* out = text->bytes_;
  const auto append = [&out](std::string_view s) {
    short_copy::CopyBytes(out, s);
    out += s.size();
  };
  for (const char* p = shownNegative ? negativePattern_ : positivePattern_; *p; ++p) {
    switch (*p) {
      case 'n':
        append(std::string_view(at, size_t(end - at)));
        break;
      case '$':
        append(symbol_);
        break;
      case '-':
        append(negativeSign_);
        break;
      default:
        *out++ = *p;
    }
  }
  // The view points into the bytes of *text itself, without a closing null, and holds until that
  // object is written again or destroyed.
  text->view_ = std::string_view(text->bytes_, size_t(out - text->bytes_));
  return true;
}
