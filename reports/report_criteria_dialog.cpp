/*
 * Binds the shared criteria dialog to the month template and its control ids, adding no behaviour.
 */
#include "reports/report_criteria_dialog.h"

#include "reports/report_resource_ids.h"

CReportCriteriaDlg::CReportCriteriaDlg()
    : CCriteriaDialog(report_res::kMonthCriteriaTemplate,
                      {month_ctl::kMonth, month_ctl::kYearSpin, month_ctl::kPickSalesReps,
                       month_ctl::kSalesRepName}) {}
