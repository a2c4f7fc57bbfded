#include "reports/week_criteria_dialog.h"

#include "platform/win/common_controls.h"
#include "platform/win/controls.h"
#include "reports/report_resource_ids.h"

CWeekCriteriaDlg::CWeekCriteriaDlg()
    : CCriteriaDialog(report_res::kWeekCriteriaTemplate,
                      {week_ctl::kMonth, week_ctl::kYearSpin, week_ctl::kPickSalesReps,
                       week_ctl::kSalesRepName}) {}

int CWeekCriteriaDlg::DaysInMonth(int month, int year) {
  switch (month) {
    case 2: {
      const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
      return leap ? 29 : 28;
    }
    case 4:
    case 6:
    case 9:
    case 11:
      return 30;
    default:
      return 31;
  }
}

void CWeekCriteriaDlg::SetUpDate(const SYSTEMTIME& today) {
  CCriteriaDialog::SetUpDate(today);
  // Until the user changes the month the day may be any of 1 to 31.
  SetUpSpin(week_ctl::kDaySpin, 1, 31, today.wDay);
}

void CWeekCriteriaDlg::OnMonthChanged() {
  const LRESULT item = ::SendMessage(Item(week_ctl::kMonth), CB_GETCURSEL, 0, 0);
  if (item == CB_ERR) return;
  // The range counts February as 28 days in every year; OK keeps the day
  // within the chosen year's month.
  int last = 31;
  if (item == 1) {
    last = 28;
  } else if (item == 3 || item == 5 || item == 8 || item == 10) {
    last = 30;
  }
  ::SendMessage(Item(week_ctl::kDaySpin), UDM_SETRANGE, 0, MAKELPARAM(WORD(last), WORD(1)));
}

void CWeekCriteriaDlg::ReadCriteria() {
  CCriteriaDialog::ReadCriteria();
  // The day typed (or shown) is kept within the month of that year, so that
  // 30 February becomes the 28th, or the 29th in a leap year.
  m_day = SpinValue(week_ctl::kDaySpin, 1, DaysInMonth(m_month, m_year));
}

BOOL CWeekCriteriaDlg::OnCriteriaCommand(UINT id, WORD code) {
  if (id == week_ctl::kMonth && code == CBN_SELCHANGE) {
    OnMonthChanged();
    return TRUE;
  }
  return FALSE;
}
