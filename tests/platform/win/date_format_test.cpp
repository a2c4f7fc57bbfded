/*
 * Checks that dates and times are formatted by locale and picture, and that calendar times convert
 * to day serials and back. Most tests walk a table of inputs and expected results, with the inputs
 * built by one helper and the formatting calls wrapped by two others that return plain text. Where
 * the returned count, the buffer size or the error code matters, the tests call the API directly.
 * They share no state, but an error code has to be read straight after the call that failed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "platform/win/locale.h"

namespace {

// Nothing is validated here, so At(2023, 2, 29) yields an impossible date that the refusal tests
// can pass on. Milliseconds are left at zero.
SYSTEMTIME At(WORD y, WORD mo, WORD d, WORD h = 0, WORD mi = 0, WORD s = 0) {
  // The day of the week is left wrong on purpose: it is worked out anew.
  return SYSTEMTIME{y, mo, 0, d, h, mi, s, 0};
}

// Gives the formatted date, or a marker that no expected text equals, so a failed call cannot pass
// for an empty result. The room of 128 characters includes the terminator.
std::string Date(LCID lcid, DWORD flags, const char* picture, const SYSTEMTIME& st) {
  std::string out;
  return GetDateFormat(lcid, flags, &st, picture, &out, 128) ? out : "<failed>";
}

std::string Time(LCID lcid, const char* picture, const SYSTEMTIME& st) {
  std::string out;
  return GetTimeFormat(lcid, 0, &st, picture, &out, 128) ? out : "<failed>";
}

TEST(DateFormatTest, LocalePicturesAndNames) {
  struct Case {
    LCID lcid;
    DWORD flags;
    const char* picture;
    SYSTEMTIME date;
    const char* expected;
  };
  // A null picture selects the locale's own, and the flags choose between short and long. The
  // Tuesday rows show that the weekday is calculated: At stores 0, which would read as Sunday. For
  // 2005, "yy" pads the last two digits to 05 while "y" gives 5.
  const Case cases[] = {
      {LCID_ZH_CN, DATE_SHORTDATE, nullptr, At(2024, 3, 5), "2024/3/5"},
      {LCID_ZH_CN, DATE_LONGDATE, nullptr, At(2024, 3, 5), "2024年3月5日"},
      {LCID_EN_US, DATE_SHORTDATE, nullptr, At(2024, 3, 5), "3/5/2024"},
      {LCID_EN_US, DATE_LONGDATE, nullptr, At(2024, 3, 5), "Tuesday, March 5, 2024"},
      {LCID_DE_DE, 0, nullptr, At(2024, 3, 5), "05.03.2024"},  // short by default
      {LCID_DE_DE, DATE_LONGDATE, nullptr, At(2024, 3, 5), "Dienstag, 5. März 2024"},
      // Sunday is the last of the locale's day names.
      {LCID_ZH_CN, 0, "dddd ddd", At(2024, 3, 10), "星期日 周日"},
      {LCID_EN_US, 0, "dddd ddd", At(2024, 3, 10), "Sunday Sun"},
      {LCID_DE_DE, 0, "dddd ddd", At(2024, 3, 10), "Sonntag So"},
      {LCID_ZH_CN, 0, "MMMM MMM", At(2024, 12, 1), "十二月 12月"},
      {LCID_EN_US, 0, "dd MM yy y", At(2005, 1, 2), "02 01 05 5"},
      {LCID_EN_US, 0, "yyyy", At(987, 1, 2), "0987"},
      // Quoted text, doubled quotes, an unclosed quote; other letters as they are.
      {LCID_EN_US, 0, "'Day' d 'o''clock' ''", At(2024, 3, 5), "Day 5 o'clock '"},
      {LCID_EN_US, 0, "d 'abc", At(2024, 3, 5), "5 abc"},
      {LCID_EN_US, 0, "d-x h", At(2024, 3, 5), "5-x h"},
      {LCID_EN_US, 0, "M/d", At(2024, 2, 29), "2/29"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Date(c.lcid, c.flags, c.picture, c.date), c.expected)
        << (c.picture ? c.picture : "(locale)");
  }
}

TEST(DateFormatTest, BadDatesAndFlagsAreRefused) {
  struct Case {
    DWORD flags;
    const char* picture;
    SYSTEMTIME date;
    DWORD error;
  };
  // The flags choose among the locale's pictures, so they clash with an explicit picture and with
  // each other. The dates fail on the calendar: 2023 is no leap year, and April has neither a day
  // 31 nor a day 0.
  const Case cases[] = {
      {0, nullptr, At(2023, 2, 29), ERROR_INVALID_PARAMETER},
      {0, nullptr, At(2024, 13, 1), ERROR_INVALID_PARAMETER},
      {0, nullptr, At(2024, 4, 31), ERROR_INVALID_PARAMETER},
      {0, nullptr, At(2024, 4, 0), ERROR_INVALID_PARAMETER},
      {DATE_LONGDATE, "d", At(2024, 3, 5), ERROR_INVALID_FLAGS},
      {DATE_LONGDATE | DATE_SHORTDATE, nullptr, At(2024, 3, 5), ERROR_INVALID_FLAGS},
  };
  for (const Case& c : cases) {
    std::string out;
    EXPECT_EQ(GetDateFormat(LCID_EN_US, c.flags, &c.date, c.picture, &out, 128), 0);
    // Read before any other API call can replace the error.
    EXPECT_EQ(GetLastError(), c.error) << c.date.wMonth << "/" << c.date.wDay;
  }
}

TEST(DateFormatTest, BufferCountsCharacters) {
  const SYSTEMTIME st = At(2024, 3, 5);
  std::string out = "old";
  // "2024年3月5日": nine characters in fifteen bytes.
  EXPECT_EQ(GetDateFormat(LCID_ZH_CN, DATE_LONGDATE, &st, nullptr, nullptr, 0), 10);
  EXPECT_EQ(GetDateFormat(LCID_ZH_CN, DATE_LONGDATE, &st, nullptr, &out, 0), 10);
  EXPECT_EQ(out, "old");  // asking for the size writes nothing
  // Nine places would hold the text but not its terminator. Unlike a size query, this failure
  // empties the result.
  EXPECT_EQ(GetDateFormat(LCID_ZH_CN, DATE_LONGDATE, &st, nullptr, &out, 9), 0);
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  EXPECT_EQ(out, "");
  EXPECT_EQ(GetDateFormat(LCID_ZH_CN, DATE_LONGDATE, &st, nullptr, &out, 10), 10);
  EXPECT_EQ(out, "2024年3月5日");
}

TEST(DateFormatTest, LongTextsCountTheirCharacters) {
  const SYSTEMTIME st = At(2024, 3, 5);
  struct Case {
    LCID lcid;
    std::string picture;
    std::string expected;
    int characters;
  };
  std::string longGerman;  // 360 bytes, past the room kept on the stack
  // Each round adds five characters in six bytes, as "ä" takes two, so 60 rounds give 300
  // characters in 360 bytes.
  for (int i = 0; i < 60; ++i) longGerman += "März ";
  const Case cases[] = {
      {LCID_ZH_CN, "MMMM", "三月", 2},  // fewer than eight bytes
      {LCID_ZH_CN, "dddd MMMM", "星期二 三月", 6},
      {LCID_DE_DE, "dddd, d. MMMM yyyy 'ü'", "Dienstag, 5. März 2024 ü", 24},
      {LCID_DE_DE,
       [] {
         std::string picture;
         for (int i = 0; i < 60; ++i) picture += "MMMM ";
         return picture;
       }(),
       longGerman, 300},
  };
  // Each picture is measured, then refused with one place too few, then accepted with exactly
  // enough. For "星期二 三月" that means 7, then a failure at 6, then success at 7.
  for (const Case& c : cases) {
    std::string out;
    EXPECT_EQ(GetDateFormat(c.lcid, 0, &st, c.picture.c_str(), nullptr, 0), c.characters + 1)
        << c.expected;
    EXPECT_EQ(GetDateFormat(c.lcid, 0, &st, c.picture.c_str(), &out, c.characters), 0)
        << c.expected;
    EXPECT_EQ(out, "");
    EXPECT_EQ(GetDateFormat(c.lcid, 0, &st, c.picture.c_str(), &out, c.characters + 1),
              c.characters + 1);
    EXPECT_EQ(out, c.expected);
  }
}

TEST(DateFormatTest, PictureMayBeTheResultsOwnText) {
  const SYSTEMTIME st = At(2024, 3, 5, 14, 30);
  std::string text = "yyyy-MM-dd 'at' dddd";
  // The picture points into the string that receives the result, so it must be read to its end
  // before the string is changed. The result has 21 characters, hence 22 with the terminator.
  EXPECT_EQ(GetDateFormat(LCID_EN_US, 0, &st, text.c_str(), &text, 128), 22);
  EXPECT_EQ(text, "2024-03-05 at Tuesday");
  text = "HH:mm tt";
  EXPECT_EQ(GetTimeFormat(LCID_EN_US, 0, &st, text.c_str(), &text, 128), 9);
  EXPECT_EQ(text, "14:30 PM");
}

TEST(TimeFormatTest, LocalePicturesAndMarkers) {
  struct Case {
    LCID lcid;
    const char* picture;
    SYSTEMTIME time;
    const char* expected;
  };
  // Small "h" counts on the 12-hour clock, where hour 0 shows as 12 AM and hour 13 as 1 PM;
  // capital "H" gives 20 unchanged. A single "t" takes the marker's first character, not its first
  // byte: "上" is three bytes long.
  const Case cases[] = {
      {LCID_EN_US, nullptr, At(2024, 1, 1, 13, 5, 9), "1:05:09 PM"},
      {LCID_EN_US, nullptr, At(2024, 1, 1, 0, 0, 0), "12:00:00 AM"},
      {LCID_EN_US, nullptr, At(2024, 1, 1, 12, 30, 0), "12:30:00 PM"},
      {LCID_ZH_CN, nullptr, At(2024, 1, 1, 9, 5, 9), "9:05:09"},
      {LCID_DE_DE, nullptr, At(2024, 1, 1, 9, 5, 9), "09:05:09"},
      {LCID_ZH_CN, "tt hh:m:s", At(2024, 1, 1, 13, 5, 9), "下午 01:5:9"},
      {LCID_ZH_CN, "t", At(2024, 1, 1, 8), "上"},
      {LCID_EN_US, "t 'at' H", At(2024, 1, 1, 20), "P at 20"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Time(c.lcid, c.picture, c.time), c.expected) << (c.picture ? c.picture : "");
  }
  std::string out;
  const SYSTEMTIME bad = At(2024, 1, 1, 24);
  EXPECT_EQ(GetTimeFormat(LCID_EN_US, 0, &bad, nullptr, &out, 128), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

// Pairs a calendar time with its serial: whole days from 1899-12-30, with the time of day as a
// fraction.
struct SerialCase {
  SYSTEMTIME time;
  DATE serial;
};

TEST(VariantTimeTest, ConvertsBothWays) {
  // For -1.25 the whole part goes back one day to 29 December and the fraction 0.25 is still
  // counted forward from midnight, giving 06:00. 1 March 1900 is 61 because February 1900 has 28
  // days. The last two rows are the ends of the accepted range.
  const SerialCase cases[] = {
      {At(1899, 12, 30), 0.0},       {At(1899, 12, 31), 1.0},
      {At(1900, 3, 1), 61.0},        {At(1899, 12, 30, 12), 0.5},
      {At(1899, 12, 29, 6), -1.25},  // before day 0 the time counts away from zero
      {At(1899, 12, 28, 18), -2.75}, {At(2024, 3, 5, 18), 45356.75},
      {At(100, 1, 1), -657434.0},    {At(9999, 12, 31, 23, 59, 59), 2958465.0 + 86399.0 / 86400},
  };
  for (const SerialCase& c : cases) {
    // Starts at a value that no row expects, so a call that succeeds without writing is caught.
    DATE d = 12345;
    ASSERT_TRUE(SystemTimeToVariantTime(&c.time, &d)) << c.serial;
    EXPECT_DOUBLE_EQ(d, c.serial);
    SYSTEMTIME back{};
    ASSERT_TRUE(VariantTimeToSystemTime(c.serial, &back)) << c.serial;
    EXPECT_EQ(back.wYear, c.time.wYear);
    EXPECT_EQ(back.wMonth, c.time.wMonth);
    EXPECT_EQ(back.wDay, c.time.wDay);
    EXPECT_EQ(back.wHour, c.time.wHour);
    EXPECT_EQ(back.wMinute, c.time.wMinute);
    EXPECT_EQ(back.wSecond, c.time.wSecond);
  }
}

TEST(VariantTimeTest, RoundsToTheNearestSecond) {
  struct Case {
    DATE serial;
    // Year and month are left out because every row falls on 30 or 31 December 1899.
    WORD day, hour, minute, second;
  };
  const double second = 1.0 / 86400;
  // In the fourth row the day is -1, the 29th, and its fraction comes to 86399.99 seconds. That
  // rounds to a full 86400, which moves the date forward to the 30th, not back to the 28th.
  const Case cases[] = {
      {0.5 + 0.4 * second, 30, 12, 0, 0},
      {0.5 + 0.6 * second, 30, 12, 0, 1},
      {1.0 - 0.2 * second, 31, 0, 0, 0},  // into the next day
      {-1.0 - 0.9999999, 30, 0, 0, 0},    // likewise before day 0
      {-0.5, 30, 12, 0, 0},               // the same moment as 0.5
  };
  for (const Case& c : cases) {
    SYSTEMTIME st{};
    ASSERT_TRUE(VariantTimeToSystemTime(c.serial, &st)) << c.serial;
    EXPECT_EQ(st.wDay, c.day) << c.serial;
    EXPECT_EQ(st.wHour, c.hour) << c.serial;
    EXPECT_EQ(st.wMinute, c.minute) << c.serial;
    EXPECT_EQ(st.wSecond, c.second) << c.serial;
    EXPECT_EQ(st.wMilliseconds, 0);
  }
}

TEST(VariantTimeTest, DayOfWeekAndRefusals) {
  SYSTEMTIME st{};
  // Sunday is 0; the days before 1970-01-01 count back through the week too.
  const std::pair<DATE, WORD> weekdays[] = {
      {45356.0, 2},    // 2024-03-05, Tuesday
      {25569.0, 4},    // 1970-01-01, Thursday
      {25568.75, 3},   // 1969-12-31, Wednesday
      {0.0, 6},        // 1899-12-30, Saturday
      {-657434.0, 5},  // 100-01-01, Friday
      {2958465.5, 5},  // 9999-12-31, Friday
  };
  for (const auto& [serial, weekday] : weekdays) {
    ASSERT_TRUE(VariantTimeToSystemTime(serial, &st)) << serial;
    EXPECT_EQ(st.wDayOfWeek, weekday) << serial;
  }
  // The first two lie one day outside each end of the range. NaN compares false with everything,
  // so a check that only rejects values below or above the limits would let it through.
  for (DATE bad : {2958466.0, -657435.0, std::nan("")}) {
    EXPECT_FALSE(VariantTimeToSystemTime(bad, &st)) << bad;
  }
  DATE d = 0;
  for (const SYSTEMTIME& t : {At(99, 12, 31), At(2023, 2, 29), At(2024, 1, 1, 24),
                              At(2024, 1, 1, 0, 60), At(2024, 0, 1)}) {
    EXPECT_FALSE(SystemTimeToVariantTime(&t, &d)) << t.wYear;
  }
  SYSTEMTIME withMilliseconds = At(2024, 3, 5, 18);
  withMilliseconds.wMilliseconds = 999;
  // Rounding 999 milliseconds to the nearest second would give 18:00:01; the expected serial is
  // exactly 18:00:00.
  ASSERT_TRUE(SystemTimeToVariantTime(&withMilliseconds, &d));
  EXPECT_DOUBLE_EQ(d, 45356.75);  // milliseconds are not kept
}

}  // namespace
