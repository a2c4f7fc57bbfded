/*
 * Reads a combo box's text as a locale date and fills a list with the days of one month. Validate
 * and GetDate trim the window text and hand it to the same parser, but differ on empty text: the
 * first accepts it, the second reports no date. When the calendar gets the focus, its window
 * procedure calls FillMonth, which takes the month from GetDate or else from the current time.
 */
#include "platform/tlx/date_combo.h"

#include <cmath>

#include "platform/com/variant.h"
#include "platform/tlx/locale_parse.h"
#include "platform/win/calendar.h"
#include "platform/win/locale.h"

namespace {

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  const size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

}  // namespace

BOOL CDTCombo::Validate() {
  const std::string text = Trimmed(GetWindowText());
  if (text.empty()) return TRUE;
  DATE date = 0;
  return ParseLocaleDate(text, &date) ? TRUE : FALSE;
}

std::string CDTCombo::GetDateTime(const CQOleDateTime& date, int dateOnly) {
  if (dateOnly) return date.GetDateOnlyString();
  std::string text;
  if (!Variant::Date(date.Value()).ToString(&text)) return {};
  return text;
}

bool CDTCombo::GetDate(DATE* date) {
  const std::string text = Trimmed(GetWindowText());
  return !text.empty() && ParseLocaleDate(text, date);
}

void CDTCalendar::FillMonth() {
  DATE shown = 0;
  if (!GetDate(&shown)) shown = TLX_GetCurrentTime();
  SYSTEMTIME st{};
  // The list is reset only after this conversion succeeds, so a serial that is no date leaves the
  // old entries in place.
  if (!VariantTimeToSystemTime(std::trunc(shown), &st)) return;
  ResetContent();
  const unsigned days = win_detail::DaysInMonth(st.wYear, st.wMonth);
  for (unsigned day = 1; day <= days; ++day) {
    SYSTEMTIME d{};
    d.wYear = st.wYear;
    d.wMonth = st.wMonth;
    d.wDay = WORD(day);
    DATE serial = 0;
    if (SystemTimeToVariantTime(&d, &serial)) AddString(CQOleDateTime(serial).GetDateOnlyString());
  }
}

LRESULT CDTCalendar::WindowProc(UINT msg, WPARAM wp, LPARAM lp) {
  // The calendar opens on the month shown when the user comes to the box.
  if (msg == WM_SETFOCUS) {
    // The base class handles the focus first; its result is kept and returned once the list is
    // refilled.
    const LRESULT result = CDTCombo::WindowProc(msg, wp, lp);
    FillMonth();
    return result;
  }
  return CDTCombo::WindowProc(msg, wp, lp);
}
