// Calendar texts and bounds the report populations share: the week of the
// month an activity falls in, the reported week, a visit's time texts and the
// date condition of the month's start.
#pragma once
#include <string>

#include "platform/com/types.h"

namespace reports {

// 0 for days 1 to 7, 1 for 8 to 14, ... 4 for 29 to 31.
int WeekIndexOfDay(int day);

// Midnight of the Sunday on or before `date`.
DATE SundayOnOrBefore(DATE date);

// Midnight of a day; false when the day does not exist.
bool DateOfDay(int year, int month, int day, DATE* out);

// "Sunday" ... "Saturday"; empty for a date without a weekday.
std::string EnglishWeekdayName(DATE date);

// "9:30 AM", "0:15 AM", "12:40 PM", "1:05 PM": the hour without a leading
// zero on a twelve-hour face that keeps 0 and 12 as they are.
std::string VisitTimeText(DATE date);

// "A0930", "P1305": a key that sorts the morning before the afternoon and
// the hours within each.
std::string VisitTimeKey(DATE date);

// " AND ForecastCloseDate > #2/1/2026#": the records whose expected close
// date is later than the start of the month.
std::string CloseAfterMonthStart(int month, int year);

}  // namespace reports
