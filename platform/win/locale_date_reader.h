// Reading a date, a time, or both from text as the standard VARIANT
// conversion of a locale reads them (not part of the layer's public
// interface).
#pragma once
#include <string_view>

#include "platform/win/locale_data.h"

namespace win_detail {

// Reads `text` under `locale`:
// - a date of two or three numbers, or of a day, the locale's month name
//   (full or abbreviated, any case) and an optional year, separated all by
//   one of "/", "-" or (where the locale's date separator is one) "." or
//   all by blanks, commas and the words of the locale's long date ("年");
//   a date with a month name may mix the two ("2. Januar 1970");
// - numbers in the order of the locale's short date, except that a first
//   number of three or four digits is the year, and that a date whose
//   month cannot be one swaps month and day unless its year comes first
//   ("13/1/1970" is 13 January under month-first locales);
// - a year and a month alone (one of them three or four digits, or a month
//   name) for the first day of that month;
// - a year of one or two digits in 1930..2029; a date without a year in
//   the year `thisYear` answers (asked only then);
// - a time "h:m" or "h:m:s", or an hour alone with a designator ("1 am"),
//   the designator (the locale's, "AM"/"PM" or "A"/"P", any case) before or
//   after; before or after the date, or alone (on day 0).
// Blanks (also no-break spaces) around the parts are allowed, and the
// locale's day names, which are passed over as blanks. False for any
// other text and for a day the calendar has not.
using YearSource = int (*)();
bool ReadDateText(std::string_view text, const LocaleFormats& locale, YearSource thisYear,
                  DATE* out);

}  // namespace win_detail
