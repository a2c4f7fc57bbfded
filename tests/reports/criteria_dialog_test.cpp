// The month and week criteria dialogs: what they show when they open, the
// day range the month sets, the date OK gives, and the sales reps taken
// from the picker with the name shown for them.
#include <algorithm>

#include "reports/report_criteria_dialog.h"
#include "reports/week_criteria_dialog.h"
#include "tests/reports/report_dialog_fixture.h"

namespace report_test {
namespace {

// Month dialog: month 1000, year 1002/1006, "..." 1020, name 1022.
// Week dialog: month 1015, day 1003/1017, year 1016/1007, "..." 1024, name 1023.

TEST_F(ReportDialogTest, TheMonthDialogOpensOnTodayWithTheDefaultRep) {
  AddRecord(kZhangWei, "张伟");
  struct Case {
    BOOL chooseOthers;
    bool buttonEnabled;
  };
  // Both values of m_chooseOthers must give the same date, rep and outputs. Only the "..." button
  // differs: it is enabled with TRUE and disabled with FALSE.
  for (const Case c : {Case{TRUE, true}, Case{FALSE, false}}) {
    SCOPED_TRACE(c.chooseOthers);
    CReportCriteriaDlg dialog;
    dialog.m_defaultSalesRep = kZhangWei;
    dialog.m_chooseOthers = c.chooseOthers;
    Run(dialog, IDCANCEL, [&](HWND w) {
      EXPECT_EQ(GetWindowText(w), "报表选择标准");
      // CB_GETCURSEL counts from 0, so index 1 is the second month: today is taken to be in
      // February 2026.
      EXPECT_EQ(SendMessage(Item(w, 1000), CB_GETCURSEL, 0, 0), 1);  // "2"
      EXPECT_EQ(Range(w, 1006), "1900-2100");
      EXPECT_EQ(Text(w, 1002), "2026");
      EXPECT_EQ(IsWindowEnabled(Item(w, 1020)) != FALSE, c.buttonEnabled);
      EXPECT_EQ(Text(w, 1022), "张伟");
    });
    // The default rep enters m_salesReps while the dialog opens, not on OK, so the list is filled
    // even after a cancel.
    EXPECT_EQ(dialog.m_salesReps, std::vector<std::string>{kZhangWei});
    // Cancelled: the date outputs stay unset.
    EXPECT_EQ(dialog.m_month, -1);
    EXPECT_EQ(dialog.m_year, -1);
  }
  EXPECT_TRUE(script_.Satisfied()) << script_.Problems();
  EXPECT_EQ(SqlTrace().front(),
            "SELECT UserGUID, SalesRep FROM Plx_Data WHERE UserGUID = "
            "{guid {A0000000-0000-4000-8000-000000000002}}");
}

// What is shown depends on the rep's record: an empty name becomes "<default>", a single blank is
// shown as it is, and a rep without a record gives "<无>". Only a rep with a record enters
// m_salesReps, so an empty name still counts as found.
TEST_F(ReportDialogTest, TheDefaultRepIsShownOnlyWhenItHasRecords) {
  AddRecord(kZhangWei, "");
  AddRecord(kLiNa, " ");
  struct Case {
    const char* rep;
    const char* shown;
    bool listed;
  };
  const Case cases[] = {
      {kZhangWei, "<default>", true},
      {kLiNa, " ", true},
      {kNobody, "<无>", false},
      {"", "<无>", false},
      // A text that is no GUID is never put into the query.
      {"{guid {A0000000-0000-4000-8000-000000000002}} OR 1 = 1", "<无>", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rep);
    // Clearing the trace leaves only this case's queries for the check on " OR " below.
    trace_.clear();
    CWeekCriteriaDlg dialog;
    dialog.m_defaultSalesRep = c.rep;
    Run(dialog, IDCANCEL, [&](HWND w) { EXPECT_EQ(Text(w, 1023), c.shown); });
    EXPECT_EQ(dialog.m_salesReps.size(), c.listed ? 1u : 0u);
    // Only the last rep text contains " OR ", so finding it in a query would mean that the text
    // had been copied into the SQL.
    if (!c.listed) {
      for (const std::string& sql : SqlTrace()) EXPECT_EQ(sql.find(" OR "), std::string::npos) << sql;
    }
  }
}

TEST_F(ReportDialogTest, TheRepsPickedShowAsOneNameSeveralOrNone) {
  AddRecord(kZhangWei, "张伟");
  AddRecord(kLiNa, "李娜");
  struct Case {
    const char* what;
    INT_PTR answer;
    std::vector<const char*> clicked;  // names clicked in the picker
    const char* shown;
    std::vector<std::string> reps;  // in any order
  };
  // Every case starts with 张伟 as the default rep. The picker's answer replaces that choice and
  // does not add to it: picking 李娜 alone leaves only her, and a cancel empties the list even
  // though two names were clicked.
  const Case cases[] = {
      {"two", IDOK, {"李娜", "张伟"}, "<多人>", {kZhangWei, kLiNa}},
      {"one", IDOK, {"李娜"}, "李娜", {kLiNa}},
      {"none", IDOK, {}, "<无>", {}},
      {"cancel", IDCANCEL, {"李娜", "张伟"}, "<无>", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CReportCriteriaDlg dialog;
    dialog.m_defaultSalesRep = kZhangWei;
    dialog.m_chooseOthers = TRUE;
    Run(dialog, IDCANCEL, [&](HWND w) {
      // The picker has to be announced before the button is clicked, because it opens and closes
      // within that click.
      ExpectPicker(c.answer, [&](HWND picker) {
        for (const char* name : c.clicked)
          EXPECT_TRUE(UserChooseListItem(Item(picker, 1019), name));
        // In the cancel case nothing is pressed, so the picker ends with the IDCANCEL given to
        // ExpectPicker.
        if (c.answer == IDOK) Press(picker, IDOK);
      });
      EXPECT_TRUE(UserClick(Item(w, 1020)));
      EXPECT_EQ(Text(w, 1022), c.shown);
    });
    // Both lists are copied and sorted because the order of the reps is not part of what is
    // tested.
    std::vector<std::string> reps = dialog.m_salesReps, want = c.reps;
    std::sort(reps.begin(), reps.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(reps, want);
  }
  EXPECT_TRUE(script_.Satisfied()) << script_.Problems();
}

TEST_F(ReportDialogTest, WithoutTheHostsRecordSetTheLookUpChangesNothing) {
  AddRecord(kZhangWei, "张伟");
  CReportCriteriaDlg dialog;
  dialog.m_defaultSalesRep = kZhangWei;
  dialog.m_chooseOthers = TRUE;
  Run(dialog, IDCANCEL, [&](HWND w) {
    ASSERT_EQ(dialog.m_salesReps.size(), 1u);
    // The revocation has to wait until the dialog is open, because opening it looks up the default
    // rep, and the assertion above needs that rep in the list.
    hostapp::RevokeHostClassObjects();
    // The marker text shows whether the failed look-up writes to the name field: it must still
    // read "before" afterwards.
    SetWindowText(Item(w, 1022), "before");
    EXPECT_FALSE(dialog.ShowSalesRepName(kZhangWei));
    EXPECT_EQ(Text(w, 1022), "before");
    EXPECT_EQ(dialog.m_salesReps, std::vector<std::string>{kZhangWei});
    // The picker then offers nobody, and its OK ends it normally with none.
    ExpectPicker(IDCANCEL, [](HWND picker) {
      EXPECT_TRUE(Items(picker, 1019).empty());
      Press(picker, IDOK);
    });
    // Unlike the failed look-up, OK in the empty picker is a valid choice of nobody, so it clears
    // the list and changes the name shown.
    EXPECT_TRUE(UserClick(Item(w, 1020)));
    EXPECT_TRUE(dialog.m_salesReps.empty());
    EXPECT_EQ(Text(w, 1022), "<无>");
  });
  EXPECT_TRUE(script_.Satisfied()) << script_.Problems();
}

TEST_F(ReportDialogTest, TheMonthSetsTheDaysRangeButNotTheDay) {
  // Indexed by month - 1. February has 28 whatever the year; the leap day is dealt with only when
  // OK is pressed.
  const char* const ranges[] = {"1-31", "1-28", "1-31", "1-30", "1-31", "1-30",
                                "1-31", "1-31", "1-30", "1-31", "1-30", "1-31"};
  CWeekCriteriaDlg dialog;
  Run(dialog, IDCANCEL, [&](HWND w) {
    // Until the month changes the day may be any of 1 to 31, today the 17th.
    EXPECT_EQ(Range(w, 1017), "1-31");
    EXPECT_EQ(Text(w, 1003), "17");
    EXPECT_EQ(Range(w, 1007), "1900-2100");
    EXPECT_EQ(Text(w, 1016), "2026");
    UserTypeText(Item(w, 1016), "2028");  // a leap year: February still has 28
    for (int month = 1; month <= 12; ++month) {
      SCOPED_TRACE(month);
      // Typing 31 before each change shows that a shorter month leaves the text alone: after
      // choosing February the range is 1-28 while the field still reads 31.
      UserTypeText(Item(w, 1003), "31");
      ASSERT_TRUE(UserChooseComboItem(Item(w, 1015), std::to_string(month)));
      EXPECT_EQ(Range(w, 1017), ranges[month - 1]);
      EXPECT_EQ(Text(w, 1003), "31");
    }
    // No month selected: the range stays.
    SendMessage(Item(w, 1015), CB_SETCURSEL, WPARAM(-1), 0);
    // UDM_SETRANGE takes the upper bound in the low word, so this sets 1 to 20. No month gives
    // that range, so finding it afterwards proves that the handler left it alone.
    SendMessage(Item(w, 1017), UDM_SETRANGE, 0, MAKELPARAM(20, 1));
    // CB_SETCURSEL sends no selection-change notification to the parent, so the handler is called
    // directly.
    dialog.OnMonthChanged();
    EXPECT_EQ(Range(w, 1017), "1-20");
  });
}

TEST_F(ReportDialogTest, OkGivesADayTheChosenMonthHasInThatYear) {
  struct Case {
    const char* month;
    const char* day;
    const char* year;
    int wantDay, wantMonth, wantYear;
  };
  // The year is first brought into 1900-2100, then the day into the days that month has in that
  // year. So 30 February gives 28 in 2026 and 29 in 2028, while 29 February gives 28 in 2100 but
  // stays 29 in 2000. Day 0 becomes 1 and day 45 in January becomes 31. A number too long for an
  // int ends at the upper bound, and empty fields give 17 and 2026, the values shown on opening.
  const Case cases[] = {
      {"2", "30", "2026", 28, 2, 2026},
      {"2", "30", "2028", 29, 2, 2028},
      {"2", "29", "2028", 29, 2, 2028},
      {"2", "29", "2100", 28, 2, 2100},
      {"2", "29", "2000", 29, 2, 2000},
      {"4", "31", "2026", 30, 4, 2026},
      {"12", "31", "2026", 31, 12, 2026},
      {"1", "0", "2026", 1, 1, 2026},
      {"1", "45", "2026", 31, 1, 2026},
      {"3", "5", "1800", 5, 3, 1900},
      {"3", "5", "99999999999999999999", 5, 3, 2100},
      {"3", "", "", 17, 3, 2026},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.year) + "/" + c.month + "/" + c.day);
    CWeekCriteriaDlg dialog;
    // Pressing OK inside the callback decides the result; the IDCANCEL passed to Run does not
    // override it.
    const INT_PTR result = Run(dialog, IDCANCEL, [&](HWND w) {
      ASSERT_TRUE(UserChooseComboItem(Item(w, 1015), c.month));
      UserTypeText(Item(w, 1003), c.day);
      UserTypeText(Item(w, 1016), c.year);
      Press(w, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.m_day, c.wantDay);
    EXPECT_EQ(dialog.m_month, c.wantMonth);
    EXPECT_EQ(dialog.m_year, c.wantYear);
  }
}

TEST_F(ReportDialogTest, TheMonthDialogsOkGivesTheMonthAndYear) {
  CReportCriteriaDlg dialog;
  const INT_PTR result = Run(dialog, IDCANCEL, [](HWND w) {
    ASSERT_TRUE(UserChooseComboItem(Item(w, 1000), "12"));
    // The click with false steps the year down by one, from the 2026 shown on opening to 2025.
    EXPECT_TRUE(UserClickUpDown(Item(w, 1006), false));
    Press(w, IDOK);
  });
  EXPECT_EQ(result, IDOK);
  // m_month is the month's number, not the list index, which would be 11 for December.
  EXPECT_EQ(dialog.m_month, 12);
  EXPECT_EQ(dialog.m_year, 2025);
}

}  // namespace
}  // namespace report_test
