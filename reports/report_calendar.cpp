/*
 * Does the date arithmetic and date texts for the reports, working on OLE dates by splitting them
 * into calendar parts. The functions keep no state; a date that cannot be split comes back
 * unchanged or as empty text.
 */
#include "reports/report_calendar.h"

#include <cmath>
#include <cstdio>

#include "platform/win/locale.h"

namespace reports {
namespace {

const char* const kWeekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

bool Parts(DATE date, SYSTEMTIME* st) { return VariantTimeToSystemTime(date, st); }

}  // namespace

int WeekIndexOfDay(int day) {
  if (day < 1) return 0;
  // Day 28 gives 27 / 7 = 3 and day 29 gives 28 / 7 = 4.
  const int week = (day - 1) / 7;
  return week > 4 ? 4 : week;
}

DATE SundayOnOrBefore(DATE date) {
  SYSTEMTIME st{};
  if (!Parts(date, &st)) return date;
  DATE midnight = 0;
  SYSTEMTIME day{};
  day.wYear = st.wYear;
  day.wMonth = st.wMonth;
  day.wDay = st.wDay;
  if (!SystemTimeToVariantTime(&day, &midnight)) return date;
  // One day is 1.0 in a DATE and Sunday is weekday 0, so a Wednesday goes back three days.
  return midnight - st.wDayOfWeek;
}

bool DateOfDay(int year, int month, int day, DATE* out) {
  // Checked before the casts to WORD, which would wrap large or negative numbers.
  if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return false;
  SYSTEMTIME st{};
  st.wYear = static_cast<WORD>(year);
  st.wMonth = static_cast<WORD>(month);
  st.wDay = static_cast<WORD>(day);
  DATE d = 0;
  if (!SystemTimeToVariantTime(&st, &d)) return false;
  // A day past the month's end would roll into the next month.
  SYSTEMTIME back{};
  if (!Parts(d, &back) || back.wMonth != st.wMonth || back.wDay != st.wDay) return false;
  *out = d;
  return true;
}

std::string EnglishWeekdayName(DATE date) {
  SYSTEMTIME st{};
  if (!Parts(date, &st) || st.wDayOfWeek > 6) return {};
  return kWeekdays[st.wDayOfWeek];
}

std::string VisitTimeText(DATE date) {
  SYSTEMTIME st{};
  if (!Parts(date, &st)) return {};
  // 13:05 becomes 1:05, while hours 0 and 12 stay.
  const int hour = st.wHour > 12 ? st.wHour - 12 : st.wHour;
  char buf[16];
  std::snprintf(buf, sizeof buf, "%d:%02d %s", hour, st.wMinute, st.wHour < 12 ? "AM" : "PM");
  return buf;
}

std::string VisitTimeKey(DATE date) {
  SYSTEMTIME st{};
  if (!Parts(date, &st)) return {};
  char buf[16];
  // The hour stays on the 24-hour clock, zero-padded, so that text order is time order.
  std::snprintf(buf, sizeof buf, "%c%02d%02d", st.wHour < 12 ? 'A' : 'P', st.wHour, st.wMinute);
  return buf;
}

std::string CloseAfterMonthStart(int month, int year) {
  // Jet reads a date between # signs as month/day/year.
  return " AND ForecastCloseDate > #" + std::to_string(month) + "/1/" + std::to_string(year) + "#";
}

}  // namespace reports
