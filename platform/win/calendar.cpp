// Civil dates from day numbers.
#include "platform/win/calendar.h"

namespace win_detail {
namespace {

// The era-based method, exact over the whole proleptic Gregorian calendar.
void CivilFromDaysByEras(int64_t days, int64_t* year, unsigned* month, unsigned* day) {
  days += 719468;
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const unsigned dayOfEra = static_cast<unsigned>(days - era * 146097);
  const unsigned yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const unsigned mp = (5 * dayOfYear + 2) / 153;
  *day = dayOfYear - (153 * mp + 2) / 5 + 1;
  *month = mp < 10 ? mp + 3 : mp - 9;
  *year = static_cast<int64_t>(yearOfEra) + era * 400 + (*month <= 2);
}

// The same by 32-bit unsigned arithmetic only (multiplications and shifts in
// place of most divisions), after Neri and Schneider. The days are moved
// forward by whole 400-year cycles to keep them positive; it holds for days
// from kShiftDays (some 32800 years) before 1970-01-01 to nearly three
// million years after it.
constexpr uint32_t kShiftCycles = 82;
constexpr int64_t kShiftDays = 146097 * int64_t{kShiftCycles};
constexpr int64_t kFastLast = (int64_t{1} << 30) - 1 - 719468 - kShiftDays;

void CivilFromDaysFast(int64_t days, int64_t* year, unsigned* month, unsigned* day) {
  // Days since 0000-03-01, the shift added.
  const uint32_t n = static_cast<uint32_t>(days + 719468 + kShiftDays);
  // Century, then day of the century.
  const uint32_t n1 = 4 * n + 3;
  const uint32_t century = n1 / 146097;
  const uint32_t dayOfCentury = n1 % 146097 / 4;
  // Year of the century, then day of the year (from March 1).
  const uint32_t n2 = 4 * dayOfCentury + 3;
  const uint64_t p2 = uint64_t{2939745} * n2;
  const uint32_t yearOfCentury = static_cast<uint32_t>(p2 >> 32);
  const uint32_t dayOfYear = static_cast<uint32_t>(p2) / 2939745 / 4;
  // Month (March is 3) and day of the month.
  const uint32_t n3 = 2141 * dayOfYear + 197913;
  const uint32_t marchMonth = n3 >> 16;
  const bool january = dayOfYear >= 306;  // January or February of the next year
  *day = (n3 & 0xFFFF) / 2141 + 1;
  *month = january ? marchMonth - 12 : marchMonth;
  *year =
      static_cast<int64_t>(100 * century + yearOfCentury) + january - 400 * int64_t{kShiftCycles};
}

}  // namespace

void CivilFromDays(int64_t days, int64_t* year, unsigned* month, unsigned* day) {
  if (days >= -kShiftDays && days <= kFastLast) {
    CivilFromDaysFast(days, year, month, day);
  } else {
    CivilFromDaysByEras(days, year, month, day);
  }
}

unsigned DaysInMonth(int64_t year, unsigned month) {
  static constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

unsigned DayOfWeek(int64_t year, unsigned month, unsigned day) {
  return DayOfWeekOfDays(DaysFromCivil(year, month, day));
}

}  // namespace win_detail
