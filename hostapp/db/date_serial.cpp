// DATE serial arithmetic on the proleptic Gregorian calendar.
#include "hostapp/db/date_serial.h"

#include <cmath>
#include <cstdint>

namespace hostapp {
namespace {

// Days from 1970-01-01 to a civil date (Howard Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, int m, int d) {
  // The year is counted from March, so January and February belong to the year before and a leap
  // day falls at the very end, where it cannot shift the other months.
  y -= m <= 2;
  // An era is 400 years, after which the calendar repeats. Division truncates toward zero, so a
  // negative year is first lowered by 399 to round down, which keeps yoe within 0 to 399.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // Day of the March-based year, 0 for 1 March. The 153 days of five successive months spread 31
  // and 30 day months without a table: 30 December has month index 9, so (153 * 9 + 2) / 5 = 275,
  // plus 29 gives 304.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 146097 is the number of days in 400 years, and 719468 the days from 0000-03-01 to 1970-01-01.
  // For 1899-12-30, era 4 and doe 109511 give 584388 + 109511 - 719468 = -25569, the value of
  // kEpochOffset.
  return era * 146097 + doe - 719468;
}

// Inverse of DaysFromCivil: it moves the origin to 0000-03-01, splits off the 400-year era, then
// finds the year, month and day inside it.
void CivilFromDays(int64_t z, int* y, int* m, int* d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // Takes out the leap days passed so far before dividing by 365, so the last day of a leap year
  // does not spill into the next. With doe 109511 this is (109511 - 75 + 2 - 0) / 365 = 299, which
  // with era 4 is year 1899.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Month index from March (0) to February (11). Day 304 gives 1522 / 153 = 9, December; January
  // and February are indexes 10 and 11 and get their calendar year back in the last step.
  const int64_t mp = (5 * doy + 2) / 153;
  *d = int(doy - (153 * mp + 2) / 5 + 1);
  *m = int(mp < 10 ? mp + 3 : mp - 9);
  *y = int(yoe + era * 400 + (*m <= 2));
}

// Century years count only when divisible by 400: 2000 is a leap year, 1900 is not.
bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month must already be 1 to 12, since it indexes the table directly; DateFromParts tests it
// before calling.
int DaysInMonth(int y, int m) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// 1899-12-30 counted from 1970-01-01.
constexpr int64_t kEpochOffset = -25569;

}  // namespace

bool DateFromParts(const DateParts& p, double* serial) {
  // Refused parts leave *serial untouched, because it is written only after every check has
  // passed.
  if (p.year < 100 || p.year > 9999 || p.month < 1 || p.month > 12) return false;
  if (p.day < 1 || p.day > DaysInMonth(p.year, p.month)) return false;
  if (p.hour < 0 || p.hour > 23 || p.minute < 0 || p.minute > 59 || p.second < 0 || p.second > 59)
    return false;
  // Subtracting the negative offset moves the origin from 1970 back to 1899-12-30, so 1970-01-01
  // becomes 25569.
  const double days = double(DaysFromCivil(p.year, p.month, p.day) - kEpochOffset);
  // The time is added away from zero, since the fraction counts forward by its absolute value even
  // before the epoch: 1899-12-29 06:00 is day -1 with time 0.25 and becomes -1.25, not -0.75.
  const double time = (p.hour * 3600.0 + p.minute * 60.0 + p.second) / 86400.0;
  *serial = days < 0 ? days - time : days + time;
  return true;
}

bool DateToParts(double serial, DateParts* p) {
  // NaN and infinities are turned away before the conversions to integers below, which have no
  // defined result for them. The upper bound is exclusive so that 9999-12-31, serial 2958465, can
  // still carry a time of day.
  if (!std::isfinite(serial) || serial < -657434.0 || serial >= 2958466.0) return false;
  // Truncation, not floor, matches the way DateFromParts builds negative serials: -1.25 splits
  // into day -1 and 0.25, which is 06:00 on 1899-12-29.
  double days = std::trunc(serial);
  double fraction = std::fabs(serial - days);
  int64_t seconds = std::llround(fraction * 86400.0);
  // Moving on one day is right for negative serials too, as a larger day number is always a later
  // date: -1.999999 rounds to 86400 seconds on day -1 and becomes midnight of day 0.
  if (seconds >= 86400) {  // rounds up to the next calendar day
    seconds -= 86400;
    days += 1;
  }
  CivilFromDays(int64_t(days) + kEpochOffset, &p->year, &p->month, &p->day);
  p->hour = int(seconds / 3600);
  p->minute = int(seconds / 60 % 60);
  p->second = int(seconds % 60);
  // The rounding above can carry the last second of 9999-12-31 into year 10000, so the year is
  // tested again. In that case the result is false although *p has already been filled in.
  return p->year >= 100 && p->year <= 9999;
}

}  // namespace hostapp
