// DATE serial numbers: whole days since 1899-12-30, the fraction the time of
// day. Before that day the fraction still counts forward from midnight, away
// from zero: -1.25 is 1899-12-29 06:00.
#include <cmath>

#include "platform/win/calendar.h"
#include "platform/win/locale.h"

using win_detail::CivilFromDays;
using win_detail::DayOfWeekOfDays;
using win_detail::DaysFromCivil;
using win_detail::DaysInMonth;

namespace {

constexpr int64_t kSecondsPerDay = 86400;
constexpr WORD kMinYear = 100;
constexpr WORD kMaxYear = 9999;

constexpr int64_t kSerialEpoch = DaysFromCivil(1899, 12, 30);

}  // namespace

bool SystemTimeToVariantTime(const SYSTEMTIME* st, DATE* out) {
  if (!st || !out) return false;
  if (st->wYear < kMinYear || st->wYear > kMaxYear || st->wMonth < 1 || st->wMonth > 12 ||
      st->wDay < 1 || st->wDay > DaysInMonth(st->wYear, st->wMonth) || st->wHour > 23 ||
      st->wMinute > 59 || st->wSecond > 59) {
    return false;
  }
  // Milliseconds are not kept, as on Windows.
  const int64_t days = DaysFromCivil(st->wYear, st->wMonth, st->wDay) - kSerialEpoch;
  const double time =
      static_cast<double>(st->wHour * 3600 + st->wMinute * 60 + st->wSecond) / kSecondsPerDay;
  *out = days >= 0 ? static_cast<double>(days) + time : static_cast<double>(days) - time;
  return true;
}

bool VariantTimeToSystemTime(DATE d, SYSTEMTIME* out) {
  if (!out || !std::isfinite(d)) return false;
  // The first and last representable days (100-01-01, 9999-12-31).
  constexpr double kFirst = -657434.0;
  constexpr double kLastExclusive = 2958466.0;
  if (d <= kFirst - 1.0 || d >= kLastExclusive) return false;
  // The whole days and the seconds into the day rounded half up, by
  // conversions rather than trunc and llround calls: in this range they are
  // exact (a number less its whole part is representable).
  int64_t days = static_cast<int64_t>(d);
  const double secondsIn = std::fabs(d - static_cast<double>(days)) * kSecondsPerDay;
  int64_t seconds = static_cast<int64_t>(secondsIn);
  if (secondsIn - static_cast<double>(seconds) >= 0.5) ++seconds;
  if (seconds >= kSecondsPerDay) {  // rounded up into the next day
    seconds -= kSecondsPerDay;
    ++days;
  }
  int64_t year = 0;
  unsigned month = 0;
  unsigned day = 0;
  const int64_t civilDays = days + kSerialEpoch;
  CivilFromDays(civilDays, &year, &month, &day);
  if (year < kMinYear || year > kMaxYear) return false;
  out->wYear = static_cast<WORD>(year);
  out->wMonth = static_cast<WORD>(month);
  out->wDay = static_cast<WORD>(day);
  out->wDayOfWeek = static_cast<WORD>(DayOfWeekOfDays(civilDays));
  out->wHour = static_cast<WORD>(seconds / 3600);
  out->wMinute = static_cast<WORD>(seconds / 60 % 60);
  out->wSecond = static_cast<WORD>(seconds % 60);
  out->wMilliseconds = 0;
  return true;
}
