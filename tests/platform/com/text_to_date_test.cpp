// The standard conversion of a text to a date under each locale: the forms
// it reads, and the texts it refuses with DISP_E_TYPEMISMATCH.
#include <cmath>
#include <limits>
#include <vector>

#include "tests/platform/com/locale_text_fixture.h"

namespace {

using locale_text::k1970_01_01;
using locale_text::k2026_01_01;
using locale_text::Serial;

// NaN marks a refused text because it is no serial a date could have, while zero and negative
// numbers are real ones here: "12:00:00 AM" is 0 and "1/1/100" is -657434. NaN is unequal even to
// itself, so the marker has to be tested with std::isnan and not with ==.
constexpr double kRefused = std::numeric_limits<double>::quiet_NaN();
constexpr double k1970_01_02 = k1970_01_01 + 1;
constexpr double k2026_01_02 = k2026_01_01 + 1;  // "this year" in the fixture
// Serials count days, with day 1 being 12/31/1899; the fraction is the time of day. This one is
// 2011-06-30: 40544 for the first of January plus 180 days.
constexpr double k2011_06_30 = 40724;
constexpr double k2003_05_01 = 37742;

struct DateCase {
  const char* text;
  double date;  // kRefused for a text that is no date
};

class TextToDateTest : public locale_text::LocaleTextTest {
 protected:
  // Runs a table under one locale. A wrong answer to a text that should be refused is reported and
  // the loop goes on, but an unexpected failure of a good text ends the table, since there is then
  // no date to look at.
  void Check(LCID locale, const std::vector<DateCase>& cases) {
    // Convert takes no locale, so the locale has to be in force before the first text is read.
    Use(locale);
    for (const DateCase& c : cases) {
      HRESULT hr = S_OK;
      const auto read = locale_text::Convert(c.text, VT_DATE, &hr);
      if (std::isnan(c.date)) {
        EXPECT_EQ(hr, DISP_E_TYPEMISMATCH) << '"' << c.text << "\" is no date";
        continue;
      }
      // Has to be an ASSERT: the next line dereferences the result, which counts on the conversion
      // having succeeded.
      ASSERT_EQ(hr, S_OK) << '"' << c.text << '"';
      // Compares the doubles exactly, so the conversion must add up day and time to the very bits
      // that Serial gives.
      EXPECT_EQ(read->date, c.date) << '"' << c.text << '"';
    }
  }
};

// Two or three numbers are read month first, with a fallback to day first when the first cannot be
// a month: "13/1/1970" becomes 13 January, 12 days after the first. "13/13/1970" fits neither
// order and is refused, as is a day the month lacks, such as "2/30/1970". Without a year the
// fixture's year counts, so "1 2" is 2 January 2026.
TEST_F(TextToDateTest, UnitedStates) {
  // An AM or PM mark turns the number beside it into the hour: "1 2 3 pm" is 2 January at 15:00
  // and "3 am 1 2" the same day at 3:00, whereas "1 2 3 4" has a number too many. Two numbers, one
  // of which can only be a year, give a month: "5/2003" is 1 May 2003. One number alone, or a
  // month or weekday name alone, is not enough for a date.
  Check(LCID_EN_US, {
                        // What the conversion writes.
                        {"6/30/2011 1:20:34 PM", Serial(k2011_06_30, 13, 20, 34)},
                        {"6/30/2011", k2011_06_30},
                        {"12:00:00 PM", 0.5},
                        {"12:00:00 AM", 0},
                        {"1/1/100", -657434},
                        // Times alone.
                        {"1 am", Serial(0, 1)},
                        {"3:5", Serial(0, 3, 5)},
                        {"12:59 pm", Serial(0, 12, 59)},
                        {"00:00 p", 0.5},
                        {"11:30 A", Serial(0, 11, 30)},
                        {"PM 1:20", Serial(0, 13, 20)},
                        // Month names, missing years, blanks and dashes, either order.
                        {"2 Jan 1970", k1970_01_02},
                        {"2 January, 1970", k1970_01_02},
                        {"2-Jan-1970", k1970_01_02},
                        {"January 2, 1970", k1970_01_02},
                        {"Friday, January 2, 1970", k1970_01_02},
                        {"Fri 1/2/1970", k1970_01_02},
                        {"jan 2 70", k1970_01_02},
                        {"1970 Jan 2", k1970_01_02},
                        {"1 2", k2026_01_02},
                        {"Jan 2", k2026_01_02},
                        {"1 2 1970", k1970_01_02},
                        {"1-2-1970", k1970_01_02},
                        {"13-1-1970", k1970_01_01 + 12},
                        {"13/1/1970", k1970_01_01 + 12},
                        {"13 1 1970", k1970_01_01 + 12},
                        {"3 am 1 2", Serial(k2026_01_02, 3)},
                        // A month of a year is its first day.
                        {"2003-05", k2003_05_01},
                        {"5/2003", k2003_05_01},
                        {"Jan 1970", k1970_01_01},
                        {"1 2 3 pm", Serial(k2026_01_02, 15)},
                        {"1970/1/2 1:20", Serial(k1970_01_02, 1, 20)},
                        {"\xC2\xA0"
                         "1/2/1970 ",
                         k1970_01_02},
                        // Two-digit years: 1930..2029.
                        {"1/2/70", k1970_01_02},
                        {"1/2/29", 47120},  // 2029-01-02
                        {"1/2/30", 10960},  // 1930-01-02
                                            // Not dates.
                        {"02.01.1970", kRefused},
                        {"13/13/1970", kRefused},
                        {"2/30/1970", kRefused},
                        {"1/2/1970 25:00", kRefused},
                        {"1/2/1970 1:60", kRefused},
                        {"1970/1-2", kRefused},
                        {"1//2/1970", kRefused},
                        {"13 pm", kRefused},
                        {"1:2:3:4", kRefused},
                        {"1 2 3 4", kRefused},
                        {"1 3:00 2", kRefused},
                        {"Jan", kRefused},
                        {"Jan Feb 1", kRefused},
                        {"1970", kRefused},
                        {"Friday", kRefused},
                        {"2003-13", kRefused},
                        {"1970/2003", kRefused},
                        {"1/2/12345", kRefused},
                        {"tomorrow", kRefused},
                        {"am", kRefused},
                        {"", kRefused},
                    });
}

// Day first here, so "1 2" is 1 February (31 days after New Year) where the United States read 2
// January. The fallback works the other way round: in "02.13.1970" 13 cannot be a month, which
// leaves 13 February, 31 + 12 = 43 days after 1 January. A year in front still puts the month
// second, as in "1970-01-02".
TEST_F(TextToDateTest, Germany) {
  // The point is a date separator in this locale, and a point after the day may also stand before
  // a month name. 2 March 1970 is 31 + 28 + 1 = 60 days after 1 January. A comma cannot take the
  // place of a point between numbers.
  Check(LCID_DE_DE, {
                        {"02.01.1970", k1970_01_02},
                        {"02.01.1970 00:00:00", k1970_01_02},
                        {"02.01.1970 14:30:00", Serial(k1970_01_02, 14, 30)},
                        {"01.01.100", -657434},
                        {"00:00:00", 0},
                        {"02.13.1970", k1970_01_01 + 43},  // 13 February
                        {"2.1.70", k1970_01_02},
                        {"1 2", k2026_01_01 + 31},  // 1 February
                        {"2 Januar 1970", k1970_01_02},
                        {"Freitag, 2 Januar 1970", k1970_01_02},
                        // The long date.
                        {"Freitag, 2. Januar 1970", k1970_01_02},
                        {"2. Januar 1970 14:30", Serial(k1970_01_02, 14, 30)},
                        {"2. Jan. 1970", k1970_01_02},
                        {"1/13/1970", k1970_01_01 + 12},
                        {"2 März 1970", k1970_01_01 + 60},
                        {"2-Mär-1970", k1970_01_01 + 60},
                        {"1970-01-02", k1970_01_02},
                        {"02/01/1970", k1970_01_02},
                        {"13.13.1970", kRefused},
                        {"31.02.1970", kRefused},
                        {"02.01,1970", kRefused},
                    });
}

// Year first, also with two digits: "70/1/2" is 2 January 1970. A four-digit year at the end makes
// the rest month and day. After a leading year the month is not swapped with the day, so
// "1970/13/2" is refused although "13/1/1970" passes in the United States.
TEST_F(TextToDateTest, China) {
  // The markers 上午 and 下午 may stand before or after the time; 下午 1:20:34 is 13:20:34. The
  // characters 年, 月 and 日 separate a long date, and without a year "3月5日" falls in the fixture's
  // 2026. A year alone is refused, and so are points between the numbers.
  Check(LCID_ZH_CN, {
                        {"2011/6/30 13:20:34", Serial(k2011_06_30, 13, 20, 34)},
                        {"2011/6/30", k2011_06_30},
                        {"0:00:00", 0},
                        {"100/1/1", -657434},
                        {"1970-1-2", k1970_01_02},
                        {"星期五 1970/1/2", k1970_01_02},
                        {"1970/1/2 下午 1:20:34", Serial(k1970_01_02, 13, 20, 34)},
                        {"1970/1/2 1:20 上午", Serial(k1970_01_02, 1, 20)},
                        {"70/1/2", k1970_01_02},
                        {"1/2/1970", k1970_01_02},
                        {"1 2", k2026_01_02},
                        {"2003/05", k2003_05_01},
                        // The long date.
                        {"2024年3月5日", 45356},
                        {"2024年3月5日 14:30", Serial(45356, 14, 30)},
                        {"3月5日", 46086},  // 2026-03-05
                        {"1970.1.2", kRefused},
                        {"2024年", kRefused},
                        {"1970/13/2", kRefused},
                        {"1970-13-2", kRefused},
                    });
}

}  // namespace
