// Date and time texts from pictures ("yyyy/M/d", "H:mm:ss") with the
// locale's day and month names; text in single quotes is copied as it is.
// The locale's own pictures are split into pieces once, when the locale is
// set up; a picture that is given is read as it is expanded.
#include <ctime>
#include <string>
#include <string_view>

#include "platform/win/calendar.h"
#include "platform/win/locale.h"
#include "platform/win/locale_data.h"

using win_detail::DayOfWeek;
using win_detail::DaysInMonth;
using win_detail::Fail;
using win_detail::FindLocale;
using win_detail::LocaleFormats;
using win_detail::Picture;
using win_detail::ReturnText;
using win_detail::TextBuffer;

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

bool IsDateElement(char c) { return c == 'd' || c == 'M' || c == 'y'; }
bool IsTimeElement(char c) { return c == 'h' || c == 'H' || c == 'm' || c == 's' || c == 't'; }

// Number of times the character at `i` repeats from there on.
size_t RunLength(std::string_view picture, size_t i) {
  size_t n = 1;
  while (i + n < picture.size() && picture[i + n] == picture[i]) ++n;
  return n;
}

// Hands on a quoted literal that starts at picture[i] (a quote) as text and
// answers the index after it. A doubled quote stands for one quote, inside
// or outside.
template <class OnPiece>
size_t ScanQuoted(std::string_view picture, size_t i, OnPiece& onPiece) {
  ++i;
  if (i < picture.size() && picture[i] == '\'') {
    onPiece('\0', 0, picture.substr(i, 1));
    return i + 1;
  }
  size_t start = i;
  while (i < picture.size()) {
    if (picture[i] == '\'') {
      if (i + 1 < picture.size() && picture[i + 1] == '\'') {
        onPiece('\0', 0, picture.substr(start, i + 1 - start));  // up to one of the two
        i += 2;
        start = i;
        continue;
      }
      if (i > start) onPiece('\0', 0, picture.substr(start, i - start));
      return i + 1;
    }
    ++i;
  }
  if (i > start) onPiece('\0', 0, picture.substr(start, i - start));
  return i;  // an unclosed quote runs to the end
}

// Calls onPiece(element, count, text) for each piece of the picture in
// order: a run of an element letter (with no text), or text (element 0).
template <class OnPiece>
void ScanPicture(std::string_view picture, bool (*isElement)(char), OnPiece&& onPiece) {
  size_t i = 0;
  while (i < picture.size()) {
    if (picture[i] == '\'') {
      i = ScanQuoted(picture, i, onPiece);
      continue;
    }
    const size_t count = RunLength(picture, i);
    if (isElement(picture[i])) {
      onPiece(picture[i], count, std::string_view());
    } else {
      onPiece('\0', 0, picture.substr(i, count));
    }
    i += count;
  }
}

Picture Split(std::string_view picture, bool (*isElement)(char)) {
  Picture pieces;
  ScanPicture(picture, isElement, [&](char element, size_t count, std::string_view text) {
    if (element == '\0' && !pieces.empty() && pieces.back().element == '\0') {
      pieces.back().text += text;
    } else {
      pieces.push_back({element, count, std::string(text)});
    }
  });
  return pieces;
}

// Appends the expansion of one run of a picture element.
using AppendElement = void (*)(const LocaleFormats& locale, const SYSTEMTIME& st, char c,
                               size_t count, TextBuffer* out);

void AppendDateElement(const LocaleFormats& locale, const SYSTEMTIME& st, char c, size_t count,
                       TextBuffer* out) {
  switch (c) {
    case 'd': {
      if (count <= 2) {
        out->AppendPadded(st.wDay, count);
        return;
      }
      // Sunday is 0 here but the seventh of the locale's names.
      const unsigned weekday = DayOfWeek(st.wYear, st.wMonth, st.wDay);
      const size_t index = (weekday + 6) % 7;
      out->Append(count == 3 ? locale.abbrevDayNames[index] : locale.dayNames[index]);
      return;
    }
    case 'M':
      if (count <= 2) {
        out->AppendPadded(st.wMonth, count);
      } else {
        const size_t index = st.wMonth - 1u;
        out->Append(count == 3 ? locale.abbrevMonthNames[index] : locale.monthNames[index]);
      }
      return;
    default:  // 'y'
      if (count <= 2) {
        out->AppendPadded(st.wYear % 100, count);
      } else {
        out->AppendPadded(st.wYear, 4);
      }
  }
}

void AppendTimeElement(const LocaleFormats& locale, const SYSTEMTIME& st, char c, size_t count,
                       TextBuffer* out) {
  const size_t width = count >= 2 ? 2 : 1;
  switch (c) {
    case 'h': {
      const unsigned hour12 = st.wHour % 12 == 0 ? 12 : st.wHour % 12;
      out->AppendPadded(hour12, width);
      return;
    }
    case 'H':
      out->AppendPadded(st.wHour, width);
      return;
    case 'm':
      out->AppendPadded(st.wMinute, width);
      return;
    case 's':
      out->AppendPadded(st.wSecond, width);
      return;
    default: {  // 't'
      const std::string& marker = st.wHour < 12 ? locale.am : locale.pm;
      if (count >= 2 || marker.empty()) {
        out->Append(marker);
      } else {
        // The first character, which may take several bytes.
        size_t n = 1;
        while (n < marker.size() && (static_cast<unsigned char>(marker[n]) & 0xC0) == 0x80) ++n;
        out->Append(std::string_view(marker).substr(0, n));
      }
    }
  }
}

// Appends the expansion of a prepared picture.
void AppendPieces(const LocaleFormats& locale, const SYSTEMTIME& st, const Picture& picture,
                  AppendElement append, TextBuffer* out) {
  for (const win_detail::PicturePiece& piece : picture) {
    if (piece.element == '\0') {
      out->Append(piece.text);
    } else {
      append(locale, st, piece.element, piece.count, out);
    }
  }
}

// Hands back the expansion of the locale's picture or of a given one.
int ReturnExpanded(const LocaleFormats& locale, const SYSTEMTIME& st, const Picture& own,
                   const char* picture, bool (*isElement)(char), AppendElement append,
                   std::string* out, int cchMax) {
  // The text is built apart from `out`, so a given picture may even be the
  // text of `out`.
  TextBuffer text;
  if (!picture) {
    AppendPieces(locale, st, own, append, &text);
  } else {
    ScanPicture(picture, isElement, [&](char element, size_t count, std::string_view literal) {
      if (element == '\0') {
        text.Append(literal);
      } else {
        append(locale, st, element, count, &text);
      }
    });
  }
  return ReturnText(text.View(), out, cchMax);
}

}  // namespace

namespace win_detail {

Picture SplitDatePicture(std::string_view picture) { return Split(picture, IsDateElement); }
Picture SplitTimePicture(std::string_view picture) { return Split(picture, IsTimeElement); }

void AppendDatePicture(const LocaleFormats& locale, const SYSTEMTIME& st, const Picture& picture,
                       TextBuffer* out) {
  AppendPieces(locale, st, picture, AppendDateElement, out);
}

void AppendTimePicture(const LocaleFormats& locale, const SYSTEMTIME& st, const Picture& picture,
                       TextBuffer* out) {
  AppendPieces(locale, st, picture, AppendTimeElement, out);
}

}  // namespace win_detail

int GetDateFormat(LCID lcid, DWORD flags, const SYSTEMTIME* date, const char* picture,
                  std::string* out, int cchMax) {
  const DWORD kinds = flags & (DATE_SHORTDATE | DATE_LONGDATE);
  if ((flags & ~(DATE_SHORTDATE | DATE_LONGDATE | LOCALE_NOUSEROVERRIDE)) != 0 ||
      kinds == (DATE_SHORTDATE | DATE_LONGDATE) || (picture && kinds != 0)) {
    return Fail(ERROR_INVALID_FLAGS);
  }
  const win_detail::LocaleData* locale = FindLocale(lcid);
  if (!locale) return Fail(ERROR_INVALID_PARAMETER);
  const SYSTEMTIME st = date ? *date : CurrentLocalTime();
  if (!IsValidDate(st)) return Fail(ERROR_INVALID_PARAMETER);
  const LocaleFormats& formats = locale->formats;
  const Picture& own = kinds == DATE_LONGDATE ? formats.longDate : formats.shortDate;
  return ReturnExpanded(formats, st, own, picture, IsDateElement, AppendDateElement, out, cchMax);
}

int GetTimeFormat(LCID lcid, DWORD flags, const SYSTEMTIME* time, const char* picture,
                  std::string* out, int cchMax) {
  if ((flags & ~LOCALE_NOUSEROVERRIDE) != 0) return Fail(ERROR_INVALID_FLAGS);
  const win_detail::LocaleData* locale = FindLocale(lcid);
  if (!locale) return Fail(ERROR_INVALID_PARAMETER);
  const SYSTEMTIME st = time ? *time : CurrentLocalTime();
  if (!IsValidTime(st)) return Fail(ERROR_INVALID_PARAMETER);
  const LocaleFormats& formats = locale->formats;
  return ReturnExpanded(formats, st, formats.time, picture, IsTimeElement, AppendTimeElement, out,
                        cchMax);
}
