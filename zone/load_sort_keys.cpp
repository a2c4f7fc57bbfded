#include "zone/load_sort_keys.h"

#include <cmath>
#include <limits>

#include "platform/tlx/locale_parse.h"
#include "platform/win/locale.h"

namespace {

// The range of dates a DATE holds: 1 January 100 to 31 December 9999.
constexpr double kFirstDate = -657434;
constexpr double kLastDate = 2958465;

// The decimals the user's currency format shows; -1 when it gives none.
int CurrencyDigits() {
  std::string digits;
  if (GetLocaleInfo(LOCALE_USER_DEFAULT_ID, LOCALE_ICURRDIGITS, &digits, 8) == 0) return -1;
  if (digits.size() != 1 || digits[0] < '0' || digits[0] > '9') return -1;
  return digits[0] - '0';
}

}  // namespace

LoadSortKeys::LoadSortKeys(char typeDigit, const ShownText& shown) {
  if (typeDigit == ListSortKey::kAmountColumn) {
    const int digits = CurrencyDigits();
    if (digits < 0) return;
    // Four decimals are all a currency amount holds.
    for (int d = digits; d < 4; ++d) unit_ *= 10;
    amounts_ = AmountsRead(shown);
  } else if (typeDigit == ListSortKey::kDateColumn) {
    dates_ = DatesRead(shown);
  }
}

bool LoadSortKeys::Rounded(int64_t amount, int64_t* rounded) const {
  int64_t whole = amount / unit_;
  const int64_t rest = amount % unit_;
  if ((rest < 0 ? -rest : rest) * 2 >= unit_) whole += amount < 0 ? -1 : 1;
  return !__builtin_mul_overflow(whole, unit_, rounded);
}

bool LoadSortKeys::AmountsRead(const ShownText& shown) const {
  // Amounts at the rounding's edges, large ones grouped, and the range's ends.
  constexpr int64_t kProbes[] = {0,           1,          -1,        49,
                                 50,          -50,        51,        99950,
                                 12345678951, -12345678949, 1000000000000,
                                 std::numeric_limits<int64_t>::max(),
                                 std::numeric_limits<int64_t>::min()};
  for (const int64_t probe : kProbes) {
    int64_t rounded = 0;
    // An amount that rounds out of range is read from its text anyway.
    if (!Rounded(probe, &rounded)) continue;
    CY amount{};
    amount.int64 = probe;
    CY read{};
    if (!ParseLocaleCurrency(shown(Variant(amount)), &read) || read.int64 != rounded) return false;
  }
  return true;
}

bool LoadSortKeys::DatesRead(const ShownText& shown) {
  // The dates around the base day, across the centuries a two-digit year
  // would fold, and the range's ends.
  constexpr double kProbes[] = {0, 1, -1, 2, -36522, 10000, 36526, 46000, 73050,
                                kFirstDate, kLastDate};
  for (const double probe : kProbes) {
    DATE read = 0;
    if (!ParseLocaleDate(shown(Variant::Date(probe)), &read) || read != probe) return false;
  }
  return true;
}

ListSortKey LoadSortKeys::KeyOf(const Variant& value) const {
  if (amounts_ && value.vt == VT_CY) {
    CY rounded{};
    if (Rounded(value.cyVal.int64, &rounded.int64)) return ListSortKey::Amount(rounded);
  } else if (dates_ && value.vt == VT_DATE) {
    // A date with a time of day shows it, and is read back from its text.
    const double date = value.date;
    if (date >= kFirstDate && date <= kLastDate && std::trunc(date) == date)
      return ListSortKey::Date(date);
  }
  return ListSortKey();
}
