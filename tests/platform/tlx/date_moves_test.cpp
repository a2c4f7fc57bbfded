// CQOleDateTime's month texts and its moves by months and by time.
#include <gtest/gtest.h>

#include "platform/tlx/current_time.h"
#include "platform/win/locale.h"

namespace {

// A month text carries no day, so the parse must settle on day 1: "2003-05" gives 37742, the
// serial of 2003-05-01 counted in days from 1899-12-30.
TEST(DateMovesTest, AMonthAloneReadsAsItsFirstDayAndWritesBack) {
  ASSERT_TRUE(SetUserDefaultLocale(LCID_ZH_CN));
  struct Case {
    const char* text;
    DATE serial;
    const char* slash;
  } cases[] = {{"2003/05", 37742, "2003/05"}, {"2003-05", 37742, "2003/05"},
               {"2026-03", 46082, "2026/03"}};
  for (const Case& c : cases) {
    CQOleDateTime date;
    ASSERT_TRUE(date.ParseDateTime(c.text)) << c.text;
    EXPECT_EQ(date.Value(), c.serial) << c.text;
    EXPECT_EQ(date.Format("%Y/%m"), c.slash);
  }
  CQOleDateTime none;
  // Thirteen is out of the month range, and "May" has no year to go with it, so both must be
  // refused rather than read as some nearby date.
  EXPECT_FALSE(none.ParseDateTime("2003-13"));
  EXPECT_FALSE(none.ParseDateTime("May"));
}

TEST(DateMovesTest, AMonthOnAndADayBackIsTheMonthsLastDay) {
  struct Case {
    DATE first;
    DATE last;
  } cases[] = {{37742, 37772},   // 2003-05-01 .. 2003-05-31
               {46082, 46112},   // 2026-03-01 .. 2026-03-31
               {36557, 36585}};  // 2000-02-01 .. 2000-02-29, a leap year
  for (const Case& c : cases) {
    CQOleDateTime date(c.first);
    // The step forward comes first: 37742 becomes 37773 (2003-06-01), and a day back gives 37772,
    // whatever the month's length.
    ASSERT_TRUE(date.SafeIncMonth(1));
    ASSERT_TRUE(date.SafeAddTime(-1, 0, 0, 0));
    EXPECT_EQ(date.Value(), c.last) << c.first;
  }
  // A day the next month has not: its last day.
  CQOleDateTime endOfJanuary(36556);
  // 36556 is 2000-01-31; February 2000 ends on the 29th, so the day is clamped to 36585 instead of
  // running over into March.
  ASSERT_TRUE(endOfJanuary.SafeIncMonth(1));
  EXPECT_EQ(endOfJanuary.Value(), 36585);
}

}  // namespace
