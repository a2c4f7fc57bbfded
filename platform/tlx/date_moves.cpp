// CQOleDateTime's reading, writing and moving of dates.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/tlx/current_time.h"
#include "platform/tlx/locale_parse.h"
#include "platform/win/locale.h"

namespace {

constexpr DATE kFirstDate = -657434;  // 100-01-01
constexpr DATE kLastDate = 2958465;   // 9999-12-31

// The upper bound is the midnight after the last day, left out, so 2958465.75 (18:00 on
// 9999-12-31) passes and 2958466 does not.
bool InRange(DATE d) { return d >= kFirstDate && d < kLastDate + 1; }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // A century year is leap only when 400 divides it: February has 28 days in 1900 and 29 in 2000.
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

// "YYYY/MM" or "YYYY-MM": four digits, the separator, one or two digits.
bool ParseYearMonth(const std::string& text, int* year, int* month) {
  // Admits "2024/3" and "2024/03", and keeps the fixed indexes below inside the text.
  if (text.size() < 6 || text.size() > 7) return false;
  for (size_t i = 0; i < 4; ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  if (text[4] != '/' && text[4] != '-') return false;
  for (size_t i = 5; i < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  *year = std::atoi(text.substr(0, 4).c_str());
  *month = std::atoi(text.substr(5).c_str());
  return *year >= 100 && *month >= 1 && *month <= 12;
}

}  // namespace

bool CQOleDateTime::ParseDateTime(const std::string& text) {
  DATE parsed = 0;
  // The year-and-month form is tried only on text that the locale reading refuses. Both paths
  // parse into a local, so a failure leaves date_ alone.
  if (ParseLocaleDate(text, &parsed)) {
    date_ = parsed;
    return true;
  }
  int year = 0;
  int month = 0;
  if (!ParseYearMonth(text, &year, &month)) return false;
  SYSTEMTIME st{};
  st.wYear = WORD(year);
  st.wMonth = WORD(month);
  st.wDay = 1;
  if (!SystemTimeToVariantTime(&st, &parsed)) return false;
  date_ = parsed;
  return true;
}

std::string CQOleDateTime::Format(const char* pattern) const {
  SYSTEMTIME st{};
  if (!pattern || !VariantTimeToSystemTime(date_, &st)) return {};
  std::string text;
  char number[8];
  for (const char* p = pattern; *p; ++p) {
    // A "%" that ends the pattern has no letter after it and is copied as it stands.
    if (*p != '%' || !p[1]) {
      text += *p;
      continue;
    }
    ++p;
    switch (*p) {
      case 'Y':
        std::snprintf(number, sizeof number, "%04u", unsigned(st.wYear));
        text += number;
        break;
      case 'm':
        std::snprintf(number, sizeof number, "%02u", unsigned(st.wMonth));
        text += number;
        break;
      case 'd':
        std::snprintf(number, sizeof number, "%02u", unsigned(st.wDay));
        text += number;
        break;
      // Turns "%%" into "%"; an unknown letter loses its percent sign, so "%x" gives "x".
      default:
        text += *p;
        break;
    }
  }
  return text;
}

bool CQOleDateTime::SafeIncMonth(int months) {
  SYSTEMTIME st{};
  if (!VariantTimeToSystemTime(date_, &st)) return false;
  // Counts months from year 0 with January as 0, so the division carries into the year: 2023-11
  // plus 3 is 24276 + 10 + 3 = 24289, which gives year 2024 and remainder 1, February.
  const long index = long(st.wYear) * 12 + (st.wMonth - 1) + months;
  const long year = index / 12;
  const int month = int(index % 12) + 1;
  // Has to come before the month is used: a negative index can leave a negative remainder, which
  // would reach outside the day table.
  if (year < 100 || year > 9999) return false;
  st.wYear = WORD(year);
  st.wMonth = WORD(month);
  // January 31 moved by one month becomes February 29 in 2024 and February 28 in 2023.
  if (st.wDay > DaysInMonth(int(year), month)) st.wDay = WORD(DaysInMonth(int(year), month));
  DATE moved = 0;
  if (!SystemTimeToVariantTime(&st, &moved)) return false;
  date_ = moved;
  return true;
}

bool CQOleDateTime::SafeAddTime(long days, int hours, int minutes, int seconds) {
  // The parts may be negative or exceed their usual range, as they are only summed: 1 day and 36
  // hours make 2.5. Converting to double before multiplying keeps large hour counts from
  // overflowing an int.
  const double span = double(days) + (double(hours) * 3600 + double(minutes) * 60 + seconds) / 86400;
  const DATE moved = date_ + span;
  if (!InRange(moved)) return false;
  date_ = moved;
  return true;
}
