// The week criteria dialog (template 132) of the weekly appointments: a day,
// a month, a year and the sales representatives. The day's range follows
// the month the user chooses, and OK never gives a day the month lacks.
#pragma once
#include "reports/criteria_dialog.h"

class CWeekCriteriaDlg : public CCriteriaDialog {
 public:
  CWeekCriteriaDlg();

  // Out: the chosen day of the month; -1 until the dialog ends with OK.
  int m_day = -1;

  // A new month in the month box: the day's range becomes 1 to 28 for
  // February, 1 to 30 for April, June, September and November, else 1 to
  // 31; the day shown is left as it is.
  void OnMonthChanged();

  // The days of the month in that year (February of a leap year has 29).
  static int DaysInMonth(int month, int year);

 protected:
  void SetUpDate(const SYSTEMTIME& today) override;
  // Month, year and day; the day is kept within the chosen month of the
  // chosen year.
  void ReadCriteria() override;
  BOOL OnCriteriaCommand(UINT id, WORD code) override;
};
