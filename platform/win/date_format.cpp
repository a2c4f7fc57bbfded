// Date and time texts from pictures ("yyyy/M/d", "H:mm:ss") with the
// locale's day and month names; text in single quotes is copied as it is.
#include <cstdio>
#include <ctime>
#include <string>

#include "platform/win/calendar.h"
#include "platform/win/locale.h"
#include "platform/win/locale_data.h"

using win_detail::DayOfWeek;
using win_detail::DaysInMonth;
using win_detail::Fail;
using win_detail::FindLocale;
using win_detail::LocaleData;
using win_detail::ReturnText;

namespace {

constexpr WORD kMaxYear = 30827;  // the last year a SYSTEMTIME can hold

SYSTEMTIME CurrentLocalTime() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  localtime_r(&now, &parts);
  SYSTEMTIME st{};
  st.wYear = static_cast<WORD>(parts.tm_year + 1900);
  st.wMonth = static_cast<WORD>(parts.tm_mon + 1);
  st.wDayOfWeek = static_cast<WORD>(parts.tm_wday);
  st.wDay = static_cast<WORD>(parts.tm_mday);
  st.wHour = static_cast<WORD>(parts.tm_hour);
  st.wMinute = static_cast<WORD>(parts.tm_min);
  st.wSecond = static_cast<WORD>(parts.tm_sec);
  return st;
}

bool IsValidDate(const SYSTEMTIME& st) {
  return st.wYear >= 1 && st.wYear <= kMaxYear && st.wMonth >= 1 && st.wMonth <= 12 &&
         st.wDay >= 1 && st.wDay <= DaysInMonth(st.wYear, st.wMonth);
}

bool IsValidTime(const SYSTEMTIME& st) {
  return st.wHour < 24 && st.wMinute < 60 && st.wSecond < 60 && st.wMilliseconds < 1000;
}

std::string Padded(unsigned value, int width) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%0*u", width, value);
  return buffer;
}

// Number of times the character at `i` repeats from there on.
size_t RunLength(const std::string& picture, size_t i) {
  size_t n = 1;
  while (i + n < picture.size() && picture[i + n] == picture[i]) ++n;
  return n;
}

// Copies a quoted literal that starts at picture[i] (a quote) and answers the
// index after it. A doubled quote stands for one quote, inside or outside.
size_t CopyQuoted(const std::string& picture, size_t i, std::string* out) {
  ++i;
  if (i < picture.size() && picture[i] == '\'') {
    *out += '\'';
    return i + 1;
  }
  while (i < picture.size()) {
    if (picture[i] == '\'') {
      if (i + 1 < picture.size() && picture[i + 1] == '\'') {
        *out += '\'';
        i += 2;
        continue;
      }
      return i + 1;
    }
    *out += picture[i++];
  }
  return i;  // an unclosed quote runs to the end
}

// Expands one run of a picture element; false when `c` is not an element.
using Expander = bool (*)(const LocaleData& locale, const SYSTEMTIME& st, char c, size_t count,
                          std::string* out);

bool ExpandDateElement(const LocaleData& locale, const SYSTEMTIME& st, char c, size_t count,
                       std::string* out) {
  switch (c) {
    case 'd': {
      if (count <= 2) {
        *out += Padded(st.wDay, static_cast<int>(count));
        return true;
      }
      // Sunday is 0 here but the seventh of the locale's names.
      const unsigned weekday = DayOfWeek(st.wYear, st.wMonth, st.wDay);
      const LCTYPE offset = (weekday + 6) % 7;
      *out += locale.Get((count == 3 ? LOCALE_SABBREVDAYNAME1 : LOCALE_SDAYNAME1) + offset);
      return true;
    }
    case 'M':
      if (count <= 2) {
        *out += Padded(st.wMonth, static_cast<int>(count));
      } else {
        const LCTYPE offset = st.wMonth - 1u;
        *out += locale.Get((count == 3 ? LOCALE_SABBREVMONTHNAME1 : LOCALE_SMONTHNAME1) + offset);
      }
      return true;
    case 'y':
      if (count == 1) {
        *out += std::to_string(st.wYear % 100);
      } else if (count == 2) {
        *out += Padded(st.wYear % 100, 2);
      } else {
        *out += Padded(st.wYear, 4);
      }
      return true;
    default:
      return false;
  }
}

bool ExpandTimeElement(const LocaleData& locale, const SYSTEMTIME& st, char c, size_t count,
                       std::string* out) {
  const int width = count >= 2 ? 2 : 1;
  switch (c) {
    case 'h': {
      const unsigned hour12 = st.wHour % 12 == 0 ? 12 : st.wHour % 12;
      *out += Padded(hour12, width);
      return true;
    }
    case 'H':
      *out += Padded(st.wHour, width);
      return true;
    case 'm':
      *out += Padded(st.wMinute, width);
      return true;
    case 's':
      *out += Padded(st.wSecond, width);
      return true;
    case 't': {
      const std::string& marker = locale.Get(st.wHour < 12 ? LOCALE_S1159 : LOCALE_S2359);
      if (count >= 2 || marker.empty()) {
        *out += marker;
      } else {
        // The first character, which may take several bytes.
        size_t n = 1;
        while (n < marker.size() && (static_cast<unsigned char>(marker[n]) & 0xC0) == 0x80) ++n;
        *out += marker.substr(0, n);
      }
      return true;
    }
    default:
      return false;
  }
}

std::string Expand(const LocaleData& locale, const SYSTEMTIME& st, const std::string& picture,
                   Expander expand) {
  std::string out;
  size_t i = 0;
  while (i < picture.size()) {
    if (picture[i] == '\'') {
      i = CopyQuoted(picture, i, &out);
      continue;
    }
    const size_t count = RunLength(picture, i);
    if (expand(locale, st, picture[i], count, &out)) {
      i += count;
    } else {
      out += picture[i++];
    }
  }
  return out;
}

}  // namespace

int GetDateFormat(LCID lcid, DWORD flags, const SYSTEMTIME* date, const char* picture,
                  std::string* out, int cchMax) {
  const DWORD kinds = flags & (DATE_SHORTDATE | DATE_LONGDATE);
  if ((flags & ~(DATE_SHORTDATE | DATE_LONGDATE | LOCALE_NOUSEROVERRIDE)) != 0 ||
      kinds == (DATE_SHORTDATE | DATE_LONGDATE) || (picture && kinds != 0)) {
    return Fail(ERROR_INVALID_FLAGS);
  }
  const LocaleData* locale = FindLocale(lcid);
  if (!locale) return Fail(ERROR_INVALID_PARAMETER);
  const SYSTEMTIME st = date ? *date : CurrentLocalTime();
  if (!IsValidDate(st)) return Fail(ERROR_INVALID_PARAMETER);
  const std::string pattern =
      picture ? picture
              : locale->Get(kinds == DATE_LONGDATE ? LOCALE_SLONGDATE : LOCALE_SSHORTDATE);
  return ReturnText(Expand(*locale, st, pattern, ExpandDateElement), out, cchMax);
}

int GetTimeFormat(LCID lcid, DWORD flags, const SYSTEMTIME* time, const char* picture,
                  std::string* out, int cchMax) {
  if ((flags & ~LOCALE_NOUSEROVERRIDE) != 0) return Fail(ERROR_INVALID_FLAGS);
  const LocaleData* locale = FindLocale(lcid);
  if (!locale) return Fail(ERROR_INVALID_PARAMETER);
  const SYSTEMTIME st = time ? *time : CurrentLocalTime();
  if (!IsValidTime(st)) return Fail(ERROR_INVALID_PARAMETER);
  const std::string pattern = picture ? picture : locale->Get(LOCALE_STIMEFORMAT);
  return ReturnText(Expand(*locale, st, pattern, ExpandTimeElement), out, cchMax);
}
