// The date combo box: its text checked as a date, dates as text, and the
// calendar's list of the shown month's days.
#include "platform/tlx/date_combo.h"

#include "platform/win/locale.h"
#include "platform/win/user_input.h"
#include "tests/platform/win/control_fixture.h"

namespace {

// A DATE counts days, with the time of day as the fraction. With hour and minute left at 0 the
// result is a whole number; 9:30 adds 570 / 1440, about 0.396.
DATE Serial(WORD year, WORD month, WORD day, WORD hour = 0, WORD minute = 0) {
  SYSTEMTIME st{};
  st.wYear = year;
  st.wMonth = month;
  st.wDay = day;
  st.wHour = hour;
  st.wMinute = minute;
  DATE d = 0;
  SystemTimeToVariantTime(&st, &d);
  return d;
}

class DateComboTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    // The locale and the current time are both fixed, so the expected date texts and "today", 14
    // February 2026, do not depend on the machine or the day of the run.
    SetUserDefaultLocale(LCID_ZH_CN);
    TLX_SetCurrentTimeSource([] { return Serial(2026, 2, 14, 9, 30); });
    combo_ = Make("COMBOBOX", CBS_DROPDOWN, 1050);
    ASSERT_TRUE(calendar_.SubclassWindow(combo_));
  }
  void TearDown() override {
    // An empty source takes the fixed clock away again, so it does not carry over into later
    // tests.
    TLX_SetCurrentTimeSource({});
    ControlTest::TearDown();
  }

  HWND combo_ = nullptr;
  CDTCalendar calendar_;
};

TEST_F(DateComboTest, ValidateAcceptsADateOrNothing) {
  struct Case {
    const char* text;
    BOOL valid;
  };
  // Blank text counts as no date and is accepted, and spaces around a date are ignored. 2026/2/30
  // has the right form but names no real day, so it is refused.
  const Case cases[] = {
      {"2026/3/5", TRUE}, {"", TRUE},         {"   ", TRUE},      {"2026/2/30", FALSE},
      {"明天", FALSE},     {"2026/13/1", FALSE}, {" 2026/3/5 ", TRUE},
  };
  for (const Case& c : cases) {
    SetWindowText(combo_, c.text);
    EXPECT_EQ(calendar_.Validate(), c.valid) << c.text;
  }
}

TEST_F(DateComboTest, GetDateTimeGivesTheDateOrTheDateAndTime) {
  const CQOleDateTime when(Serial(2026, 3, 5, 14, 7));
  SetWindowText(combo_, "2020/1/1");
  EXPECT_EQ(calendar_.GetDateTime(when, 1), "2026/3/5");
  EXPECT_EQ(calendar_.GetDateTime(when, 0), "2026/3/5 14:07:00");
  EXPECT_EQ(GetWindowText(combo_), "2020/1/1");  // the box keeps its text
}

TEST_F(DateComboTest, TheCalendarOffersTheShownMonthAndADayIsChosen) {
  SetWindowText(combo_, "2024/2/10");
  ASSERT_TRUE(UserChooseComboItem(combo_, "2024/2/29"));
  EXPECT_EQ(GetWindowText(combo_), "2024/2/29");
  // 2024 is a leap year, so February fills the list with 29 days, and index 0 is the first of the
  // month.
  EXPECT_EQ(calendar_.GetCount(), 29);
  EXPECT_EQ(calendar_.GetLBText(0), "2024/2/1");
}

TEST_F(DateComboTest, WithoutADateTheCalendarOpensOnToday) {
  SetWindowText(combo_, "");
  ASSERT_TRUE(UserChooseComboItem(combo_, "2026/2/28"));
  EXPECT_EQ(calendar_.GetCount(), 28);
  // The list holds only the 28 days of the month shown, so the first of March cannot be chosen
  // from it.
  EXPECT_FALSE(UserChooseComboItem(combo_, "2026/3/1"));
}

}  // namespace
