// Proleptic Gregorian calendar arithmetic shared by the date functions (not
// part of the layer's public interface).
#pragma once
#include <cstdint>

namespace win_detail {

// Days from 1970-01-01 to the date (negative before it), by the era-based
// method, exact over the whole proleptic Gregorian calendar.
constexpr int64_t DaysFromCivil(int64_t year, unsigned month, unsigned day) {
  year -= month <= 2;
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const unsigned yearOfEra = static_cast<unsigned>(year - era * 400);
  const unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + static_cast<int64_t>(dayOfEra) - 719468;
}

// The date `days` after 1970-01-01.
void CivilFromDays(int64_t days, int64_t* year, unsigned* month, unsigned* day);
unsigned DaysInMonth(int64_t year, unsigned month);
// 0 for Sunday, as SYSTEMTIME counts.
unsigned DayOfWeek(int64_t year, unsigned month, unsigned day);
// The same for the date `days` after 1970-01-01.
constexpr unsigned DayOfWeekOfDays(int64_t days) {
  // 1970-01-01 was a Thursday (4).
  return static_cast<unsigned>(((days % 7) + 7 + 4) % 7);
}

}  // namespace win_detail
