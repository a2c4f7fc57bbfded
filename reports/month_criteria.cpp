/*
 * Runs the month dialog and hands its results to the caller only after OK, so a cancel leaves
 * earlier criteria untouched.
 */
#include "reports/month_criteria.h"

#include "platform/win/modal.h"
#include "reports/report_criteria_dialog.h"

BOOL RunMonthCriteria(const std::string& currentUser, bool chooseOthers, int* month, int* year,
                      std::vector<std::string>* salesReps) {
  CReportCriteriaDlg dialog;
  // Both inputs are set before the modal run because OnInitDialog reads them.
  dialog.m_defaultSalesRep = currentUser;
  dialog.m_chooseOthers = chooseOthers ? TRUE : FALSE;
  if (dialog.DoModal() != IDOK) return FALSE;
  *month = dialog.m_month;
  *year = dialog.m_year;
  *salesReps = dialog.m_salesReps;
  return TRUE;
}
