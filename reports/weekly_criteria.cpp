// The weekly appointments' criteria: the week dialog, whose day gives the
// reported week from the Sunday on or before it.
#include "reports/report_calendar.h"
#include "platform/win/modal.h"
#include "reports/week_criteria_dialog.h"
#include "reports/weekly_appointments.h"

BOOL CWeeklyAppointments::GetReportCriteria(std::vector<std::string>* salesReps) {
  CWeekCriteriaDlg dialog;
  dialog.m_defaultSalesRep = CurrentUser();
  dialog.m_chooseOthers = MayChooseOtherReps() ? TRUE : FALSE;
  if (dialog.DoModal() != IDOK) return FALSE;
  DATE chosen = 0;
  // The dialog keeps the day within its month; a day that still does not
  // exist gives no week to report.
  if (!reports::DateOfDay(dialog.m_year, dialog.m_month, dialog.m_day, &chosen)) return FALSE;
  *salesReps = dialog.m_salesReps;
  weekStart_ = reports::SundayOnOrBefore(chosen);
  weekEnd_ = weekStart_ + 7;
  return TRUE;
}
